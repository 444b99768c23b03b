/*
 * Runs the pet feeding game from the first food question to the win. Prepare builds the pet, the
 * props and all three food stages hidden, and the coroutines then reveal them. The step is held by
 * foodLv: Ask raises it to 1 and each right food raises it again, which deals the next stage or,
 * past 3, starts StartPetGame. From then on the props drive the game, calling back through the
 * static instance with codes 0 and 1. The pet's followObject is shared state: the coroutines and
 * the ball set it, and the props read it to tell whether the pet is distracted.
 */
#include "games/pets/feed_pet/feed_pet.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/pet_cards/pet_cards.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Feed_Pet_1;
using Size = Game::Pet::PetSize;
using Effect = PetRealistic::PetEffect;
using Action = PetRealistic::PetAnimations;

constexpr std::string_view kQuestion = "unique_option";
constexpr std::string_view kWelcome = "companion_pet_feed_steps_intro";
// Indexed by foodLv - 1. The middle entry asks for the unsuitable food, which is why PrepareStage
// inverts the flag for stage 2.
constexpr std::array<std::string_view, 3> kStageInstructions{"companion_pet_select_right_food",
                                                             "companion_pet_select_not_right_food",
                                                             "companion_pet_select_right_food_alt"};
/// The three options stand in a row before the pet.
constexpr float kOptionsApart = 0.15f;
/// Each food fills most of its share of the row, so that the child sees what it is at once.
constexpr float kFoodRadius = 0.068f;

const std::vector<std::string> kTopics{"feed_pet", "food_amount", "food_banned"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  // Close over the rug, looking a little down on it.
  Object& eye = *board.camera.object;
  eye.SetPosition({0, 0.36f, -1.2f});
  eye.SetEuler({14, 0, 0});
  board.camera.nearClip = 0.05f;
  game.container3d = Object::Create("container3d");
  game.container3d->SetPosition({-0.1f, -0.05f, 0.16f});
  game.containerFoods = Object::Create("containerFoods");
  // Nearer the child than the pet, so that the small foods read well.
  game.containerFoods->SetPosition({0, 0, -0.34f});
  game.intro = AddTopicIntro(board);
  Object& burst = theme::AddBox(board.area, "uiParticles", {.y = 0.55f, .w = 60, .h = 60});
  UIParticleSystemFX& particles = burst.Add<UIParticleSystemFX>();
  particles.particleSprite = theme::Icon("star");
  // Kept after a burst, because OnTouchCorrect finds it by name and plays it again for a later
  // throw or the right portion.
  particles.destroyOnComplete = false;
  particles.colors = {theme::kYellow, theme::kOrange, kWhite};
}

}  // namespace

// Set in Wake; the props reach the game through it.
Ref<Game> Game::instance;

// Prepare picks the entry by its slug. Each entry needs at least one pet to draw and one good
// food, since StageFoods indexes the foods and divides by their count.
std::span<const Game::Variant> Game::Variants() {
  static const std::vector<Variant> variants = {
      {.slug = "VIS_NAT_Feed_Pet_1",
       .card = "UAC_CIDAM1",
       .pets = {{"dog_collie", Size::Medium},
                {"dog_corgi", Size::Small},
                {"dog_dalmatian", Size::Large},
                {"dog_g_retriever", Size::Large},
                {"dog_husky", Size::Medium},
                {"dog_jr_terrier", Size::Small},
                {"dog_labrador", Size::Large},
                {"dog_pug", Size::Small},
                {"dog_shepherd", Size::Large},
                {"dog_toy_terrier", Size::Small}},
       .goodFoods = {"lettuce", "banana", "carrot", "pear"}},
      {.slug = "VIS_NAT_Feed_Pet_2",
       .card = "UAC_CIDAM2",
       .pets = {{"cat_black", Size::Medium},
                {"cat_calico", Size::Medium},
                {"cat_gray", Size::Medium},
                {"cat_tabby", Size::Medium},
                {"cat_tabby_orange", Size::Medium},
                {"cat_tuxedo", Size::Medium},
                {"cat_white", Size::Medium}},
       .goodFoods = {"fish", "shrimp"}},
  };
  return variants;
}

// One list serves both variants. The three stages draw 2 + 1 + 2 = 5 bad foods, so with 20 names
// none comes twice in a game.
const std::vector<std::string>& Game::BadFoods() {
  static const std::vector<std::string> bad = {
      "cream", "oil",     "vanilla",   "walnut_s", "bean_s",          "bone",    "broccoli",
      "candy", "cassata", "chocolate", "coffee",   "cookie",          "cupcake", "donut",
      "flan",  "honey",   "ice_cream", "juice",    "mashed_potatoes", "pepper"};
  return bad;
}

// The result is the top of a band 0.2 deep that Feed_Pet_Scale accepts: 0.65 for a Medium pet
// makes a fill above 0.45 and up to 0.65 right.
float Game::MaxFill(Pet::PetSize size) {
  switch (size) {
    case Size::Large:
      return 0.85f;
    case Size::Medium:
      return 0.65f;
    case Size::Small:
      break;
  }
  // Small leaves the switch and ends here, as would a value outside the enum.
  return 0.4f;
}

// The cursors belong to the caller and wrap round, so successive stages go on through the tables
// instead of starting over. With two good foods, stage 1 takes index 0, stage 2 takes 1 and 0, and
// stage 3 takes 1. Neither table may be empty, because the cursor is used as an index and reduced
// modulo the count.
std::vector<Game::Food> Game::StageFoods(int stage, std::span<const std::string> good,
                                         std::span<const std::string> bad, int& foodIndex,
                                         int& foodBadIndex) {
  const auto nextGood = [&] {
    Food food{good[foodIndex], true};
    foodIndex = (foodIndex + 1) % Count(good);
    return food;
  };
  const auto nextBad = [&] {
    Food food{bad[foodBadIndex], false};
    foodBadIndex = (foodBadIndex + 1) % Count(bad);
    return food;
  };
  std::vector<Food> stageFoods;
  stageFoods.push_back(nextBad());
  stageFoods.push_back(stage == 2 ? nextGood() : nextBad());
  stageFoods.push_back(nextGood());
  return stageFoods;
}

void Game::Wake() {
  instance = this;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {1};
  // The lists are copies, so shuffling them leaves the shared static tables in order. It has to
  // happen before PrepareStage, which deals from them.
  foods = variant->goodFoods;
  foodsBad = BadFoods();
  MathUtils::Shuffle(foods);
  MathUtils::Shuffle(foodsBad);
  sounds[1]->clip = Sound("effect_pouring_food");
  sounds[1]->loop = true;
  intro->sounds = soundsVfs;
  intro->SetTopics(kTopics, vfs);
  // The pet, the props and the foods of the three stages are made behind the loader, and wait
  // unseen for their turn.
  DrawPet();
  obj3dPet->PrepareEffects();
  container3d->SetActive(false);
  SpawnWorld();
  m_feedPetWorld->object->SetActive(false);
  pantry = Object::Create("pantry");
  pantry->SetActive(false);
  for (int stage = 1; stage <= 3; ++stage)
    PrepareStage(stage);
}

void Game::PrepareStage(int stage) {
  std::vector<Food> stageFoods = StageFoods(stage, foods, foodsBad, foodIndex, foodBadIndex);
  // StageFoods returns a fixed order, a bad food first and a good one last, so without this the
  // place in the row would give the answer away.
  MathUtils::Shuffle(stageFoods);
  Object& shelf = pantry->AddChild(fmt::format("Stage{}", stage));
  for (const Food& food : stageFoods) {
    const Asset<ObjectTemplate> model = vfs.Get<ObjectTemplate>(food.name);
    // A food without a model is left out, and the stage then shows fewer options.
    if (!model) continue;
    Object& option = shelf.AddChild(food.name);
    Object& figure = model->Instantiate(option);
    figure.SetEuler({0, static_cast<float>(Random::Range(0, 360)), 0});
    // The option's flag means "right answer", not "good food". In stage 2 the bad food gives false
    // != true, which is right, and a good one gives true != true, which is wrong.
    option.Add<Feed_Pet_Food_Option>().Set(food.good != (stage == 2));
    SceneUtils::FixObjectIntoSphere(figure, kFoodRadius);
    Object& shadow = vfs.Require<ObjectTemplate>("shadow")->Instantiate(option);
    shadow.SetLocalScale(kFoodRadius * 1.2f);
    shadow.SetLocalPosition({0, -kFoodRadius * 0.96f, 0});
  }
}

// foodLv must reach 1 before StartFoodGame runs, which uses it to find the shelf and to index the
// instruction.
Task Game::Ask() {
  co_await IntroduceOnce(kWelcome);
  container3d->SetActive(true);
  m_feedPetWorld->object->SetActive(true);
  Banner().HideMessageNow();
  obj3dPet->PlayEffect(Effect::Happy);
  obj3dPet->PlayVoice(1);
  ++foodLv;
  co_await StartFoodGame(0.5f);
}

// Keeps a pet that already exists. The drawn entry stays in currentPet because its size sets the
// portion later, in StartPetGame.
void Game::DrawPet() {
  if (obj3dPet) return;
  currentPet = Random::Pick(variant->pets);
  SpawnPet({currentPet.name}, 180);
  obj3dPet->object->SetLocalPosition(Vec3(0));
  obj3dPet->SetColliderEnabled(false);
}

void Game::SpawnWorld() {
  Object& world = vfs.Require<ObjectTemplate>("feed_pet_world")->Instantiate();
  m_feedPetWorld = MakeFeedPetWorld(world);
}

// After a right answer the old foods stay on view through the delay. stageAnswered stays set as
// long, so taps on them count nothing although foodLv has already moved on.
Task Game::StartFoodGame(float delay) {
  co_await Seconds(delay);
  containerFoods->DestroyChildren();
  currentFoods.clear();
  std::vector<Ref<Object>> shown;
  for (Object* option : pantry->Find(fmt::format("Stage{}", foodLv))->Children()) {
    option->SetParent(containerFoods, Keep::Local);
    // Undoes the inversion made in PrepareStage, so that currentFoods says again whether the food
    // is good for the pet.
    currentFoods.push_back(
        {option->name, option->Get<Feed_Pet_Food_Option>()->good != (foodLv == 2)});
    shown.push_back(option);
  }
  // Centres the row whatever the count: three options stand at -0.15, 0 and 0.15, two at -0.075
  // and 0.075.
  for (int i = 0; i < Count(shown); ++i) {
    shown[i]->SetLocalPosition(
        {(static_cast<float>(i) - (Count(shown) - 1) / 2.0f) * kOptionsApart, 0, 0});
  }
  // Cleared only once the new foods are in place, which opens the stage to answers.
  stageAnswered = false;
  Instruct(kStageInstructions[foodLv - 1]);
}

void Game::OnTouchCorrectFood(Object& option) {
  // A stage counts once: the right food again, or another, waits for the next stage.
  if (stageAnswered || foodLv > 3) return;
  stageAnswered = true;
  Record(kQuestion, true, kit::CardNamed(std::string(variant->card)));
  PlayRight();
  // In stages 1 and 3 the food flies to the pet and shrinks away in one second, before the row is
  // cleared after three. In stage 2 the right answer is the unsuitable food, so it stays where it
  // is.
  if (foodLv != 2) {
    Tween::Move(option, obj3dPet->object->Position() + Vec3(0, 0.08f, 0), 1);
    Tween::Scale(option, Vec3(0), 1);
  }
  obj3dPet->PlayEffect(Effect::Love);
  obj3dPet->PlayVoice(1);
  ++foodLv;
  if (foodLv > 3) {
    Run(StartPetGame());
  } else {
    Run(StartFoodGame(3));
  }
}

// A wrong choice leaves the stage open, so each further wrong tap is recorded too, until the right
// one comes.
void Game::OnTouchIncorrectFood() {
  if (stageAnswered || foodLv > 3) return;
  Record(kQuestion, false, kit::CardNamed(std::string(variant->card)));
  obj3dPet->PlayEffect(Effect::Sad);
  if (foodLv == 2) {
    PlayWrong();
    return;
  }
  Say({kit::Effect("Touch/card_wrong")});
  Instruct("companion_pet_thats_not_a_right_food");
}

// Touches are blocked before the props appear and released after the first bite, about four
// seconds later: one of walking and three of eating. Until then the ball cannot be thrown, so it
// cannot redirect the pet on its way to the bag.
Task Game::StartPetGame() {
  co_await Seconds(3);
  containerFoods->DestroyChildren();
  Instruct("companion_pet_lets_give_food_to_pet");
  blockInteraction = true;
  m_feedPetWorld->EnableElements();
  obj3dPet->followObject = m_feedPetWorld->food->petDestination;
  co_await Seconds(1);
  obj3dPet->followObject = {};
  const Vec3 bag = m_feedPetWorld->food->object->Position();
  // The point is taken at the pet's own height, so that the pet turns without tilting.
  obj3dPet->object->LookAt({bag.x, obj3dPet->object->Position().y, bag.z});
  // Set before touches are released, since pouring is judged against it.
  m_feedPetWorld->scale->maxFillValue = MaxFill(currentPet.petSize);
  // It eats by the bag until it goes after something: a ball thrown and back within one bite
  // leaves it where the ball was, not by its food.
  while (!obj3dPet->followObject) {
    obj3dPet->Animate(Action::Eat, true);
    obj3dPet->PlayEffect(Effect::Food);
    const float biteEnds = Time::Now() + 3;
    // A throw sets followObject and ends the bite early; otherwise another bite starts after three
    // seconds.
    co_await Until([this, biteEnds] { return obj3dPet->followObject || Time::Now() >= biteEnds; });
    blockInteraction = false;
  }
}

// Feed_Pet_Food repeats code 1 every frame once the portion has been held, so finished must be set
// at the first call, or WalkAndEatFood would be started again and again.
void Game::OnTouchCorrect(int code) {
  if (finished) return;
  sounds[0]->Stop();
  object->FindDeep("uiParticles")->Get<UIParticleSystemFX>()->Play();
  Say({kit::Effect("Touch/card_success")});
  if (code == 1) {
    finished = true;
    Run(WalkAndEatFood());
    return;
  }
  Instruct("companion_pet_feed_success_distraction", true);
}

// Unlike a wrong food, neither mistake is passed to Record, and play goes on.
void Game::OnTouchIncorrect(int code) {
  sounds[0]->Stop();
  Say({kit::Effect("Touch/card_wrong")});
  Instruct(code == 1 ? "companion_pet_remember_serve_right_amount" : "companion_pet_feed_intro",
           true);
}

// Called every frame while the bag pours, so the looping clip is started only when it is not
// already sounding.
void Game::PlayPourFood() {
  if (!sounds[1]->IsPlaying()) sounds[1]->Play();
}

void Game::StopPourFood() {
  sounds[1]->Stop();
}

void Game::PlayFoodName(const std::string& name) {
  Say({Sound(name)});
}

// An empty reference sets the pet free; the ball passes one when it is back near its place.
void Game::FollowBall(Ref<Object> ball) {
  obj3dPet->followObject = ball;
}

// The scale's destination replaces the ball as the pet's target. The waits add up to four seconds
// before Win: two of walking and two of eating.
Task Game::WalkAndEatFood() {
  obj3dPet->followObject = m_feedPetWorld->scale->petDestination;
  co_await Seconds(2);
  obj3dPet->followObject = {};
  obj3dPet->PlayEffect(Effect::Love);
  obj3dPet->Animate(Action::Eat, true);
  co_await Seconds(1);
  obj3dPet->PlayVoice(1);
  co_await Seconds(1);
  Win(0);
}

namespace {

void Register() {
  RegisterWithOneCard<Game>(BuildScene);
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets

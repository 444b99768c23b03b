#include "games/pets/home_care/home_care.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/layouts.h"

namespace brinko::pets {
namespace {

using Game = Challenge_INTER_VIS_Home_Care_1;
using Effect = PetRealistic::PetEffect;
using Action = PetRealistic::PetAnimations;

constexpr int kQuestions = 7;
constexpr std::string_view kWelcome = "companion_pet_welcome_steps_intro";
constexpr std::string_view kCareIntro = "companion_pet_care_intro";

/// A row of the questions: its cards, and each option's icon, and whether it is right, for the
/// dog and for the cat.
struct Row {
  std::string_view dogCard;
  std::string_view catCard;
  struct Option {
    std::string_view dogIcon;
    std::string_view catIcon;
    bool dogRight;
    bool catRight;
  };
  std::array<Option, 4> options;
};

constexpr Row kRows[kQuestions] = {
    {"UAC_SVEGMP",
     "UAC_SVEGMG",
     {{{"magnifier", "magnifier", true, true},
       {"shout", "shout", false, false},
       {"food_candy", "food_candy", false, false},
       {"magnifier_parasyte", "magnifier_parasyte", true, true}}}},
    {"UAC_CIAHMP",
     "UAC_CIAHMG",
     {{{"food_dog", "food_dog", true, false},
       {"food_cake", "food_cake", false, false},
       {"food_cat", "food_cat", false, true},
       {"food_water", "food_water", true, true}}}},
    {"UAC_CIDBMP",
     "UAC_CIDBMG",
     {{{"cleaning", "cleaning", false, false},
       {"cleaning", "cleaning", true, true},
       {"cleaning", "cleaning", false, false},
       {"weather", "weather", true, true}}}},
    {"UAC_CISAMP",
     "UAC_CISAMG",
     {{{"shake_dog", "shake_cat", false, false},
       {"care", "care_cat", true, true},
       {"shake_dog", "shake_cat", false, false},
       {"barber_tools", "barber_tools", true, true}}}},
    {"UAC_QFHDMP",
     "UAC_QFHDMG",
     {{{"pet_relation", "pet_relation", false, false},
       {"pets_hospital", "pets_hospital", true, true},
       {"pet_carrier", "pet_carrier", false, false},
       {"care_2", "care_2_cat", true, true}}}},
    {"UAC_CIPRAP",
     "UAC_CIPRAG",
     {{{"litter", "litter", true, true},
       {"poop", "poop", false, false},
       {"poop_clean", "poop_clean", false, false},
       {"pets_hospital", "pets_hospital", true, true}}}},
    {"UAC_QFHDBP",
     "UAC_QFHDBG",
     {{{"dog_greeting", "cat_greeting", true, true},
       {"dog_greeting", "cat_greeting", false, false},
       {"conflict", "conflict", false, false},
       {"badge", "badge", true, true}}}},
};

CardRows CardsOf(bool cat) {
  CardRows rows;
  rows.general = cat ? "CAC_HOME_CARE_2" : "CAC_HOME_CARE_1";
  for (const Row& row : kRows)
    rows.unique.push_back({std::string(cat ? row.catCard : row.dogCard), 1, true});
  return rows;
}

/// The card of an answer: its picture over its text, and the marks of a right and a wrong answer.
void MakeOptionCard(Game& game, Object& grid) {
  const theme::Card card = theme::AddCard(grid, "OptionCard");
  card.picture.object->name = "Icon";
  theme::PlaceAt(*card.picture.object, {.y = 0.68f, .w = 32, .h = 32});
  Label& text = theme::AddLabel(card.object, "Text", {}, {.y = 0.22f, .w = -8, .h = 24},
                                {.size = 9, .font = Typeface::PrintBold});
  Image& check =
      theme::AddIcon(card.object, "check", {.x = 1, .y = 1, .w = 20, .h = 20, .dx = -10, .dy = -10},
                     theme::kGreen);
  Image& cross = theme::AddIcon(
      card.object, "close", {.x = 1, .y = 1, .w = 20, .h = 20, .dx = -10, .dy = -10}, theme::kRed);
  DCCard& option = card.object.Add<DCCard>();
  option.icon = card.picture;
  option.tx = text;
  option.checkmark = check.object;
  option.wrongmark = cross.object;
  option.m_button = card.object.Add<Button>();
  option.m_button->onClick.Bind(option, &DCCard::OnClick);
  option.RestoreMarks();
  card.object.SetActive(false);
  game.optionCardPrefab = card.object;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  Object& eye = *board.camera.object;
  // The pet stands in the upper half, over the cards.
  eye.SetPosition({0, -0.02f, -1.3f});
  board.camera.nearClip = 0.05f;
  game.container3d = Object::Create("container3d");
  game.intro = AddTopicIntro(board);
  game.gridContainerOptions =
      theme::AddGrid(board.area, "Options", {.y = 0.27f, .w = 176, .h = 128},
                     {.cell = {84, 60}, .columns = 2, .spacing = 8})
          .object;
  MakeOptionCard(game, *game.gridContainerOptions);
  Object& burst = theme::AddBox(board.area, "uiParticles", {.y = 0.62f, .w = 60, .h = 60});
  game.uiParticles = burst.Add<UIParticleSystemFX>();
  game.uiParticles->particleSprite = theme::Icon("star");
  game.uiParticles->destroyOnComplete = false;
  game.uiParticles->colors = {theme::kYellow, theme::kOrange, kWhite};
}

}  // namespace

Ref<Game> Game::instance;

void DCCard::Set(std::string i, Text t, Asset<Sprite> s, bool c, std::string ac) {
  id = std::move(i);
  icon->sprite = std::move(s);
  tx->text = std::move(t);
  correct = c;
  AC = std::move(ac);
}

void DCCard::RestoreMarks() {
  checkmark->SetActive(false);
  wrongmark->SetActive(false);
}

void DCCard::Update() {
  const Game* game = Game::instance.Get();
  m_button->interactable = game && !game->blockInteraction;
}

void DCCard::OnClick() {
  Game* game = Game::instance.Get();
  if (!game || game->blockInteraction || checkmark->IsActiveSelf()) return;
  if (!touched) {
    game->PlayVoice(id);
    touched = true;
    return;
  }
  if (game->VoicePlaying()) return;
  game->currentAC = AC;
  if (correct) {
    checkmark->SetActive(true);
    game->OnTouchCorrectCard(id);
  } else {
    wrongmark->SetActive(true);
    game->OnTouchIncorrectCard();
    After(1, [this] { RestoreMarks(); });
  }
}

std::span<const Game::Variant> Game::Variants() {
  static const std::vector<Variant> variants = {
      {.slug = "INTER_VIS_Home_Care_1",
       .topics = {"status", "food", "bath", "towel", "quarantine", "cleaning", "reward"},
       .pets = {"dog_collie", "dog_corgi", "dog_dalmatian", "dog_g_retriever", "dog_husky",
                "dog_jr_terrier", "dog_labrador", "dog_pug", "dog_shepherd", "dog_toy_terrier"},
       .cat = false},
      {.slug = "INTER_VIS_Home_Care_2",
       .topics = {"status_cat", "food_cat", "bath", "towel", "quarantine", "cleaning",
                  "reward_cat"},
       .pets = {"cat_black", "cat_tuxedo", "cat_calico", "cat_tabby", "cat_tabby_orange",
                "cat_gray"},
       .cat = true},
  };
  return variants;
}

std::map<int, std::vector<PetCareOption>> Game::Quiz(bool cat) {
  std::map<int, std::vector<PetCareOption>> questions;
  for (int q = 0; q < kQuestions; ++q) {
    const Row& row = kRows[q];
    for (int n = 0; n < 4; ++n) {
      const Row::Option& option = row.options[n];
      questions[q + 1].push_back(
          {.number = n + 1,
           .icon = fmt::format("icon_outline_{}", cat ? option.catIcon : option.dogIcon),
           .correct = cat ? option.catRight : option.dogRight,
           .variant = cat && q == 6 && n == 2 ? "_cat" : "",
           .AC = std::string(cat ? row.catCard : row.dogCard)});
    }
  }
  return questions;
}

std::string Game::OptionId(int question, const PetCareOption& option) {
  return fmt::format("companion_pet_care_{}-{}{}", question, option.number, option.variant);
}

void Game::Wake() {
  instance = this;
}

bool Game::VoicePlaying() const {
  return sounds[0]->IsPlaying();
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {kQuestions};
  quiz = Quiz(variant->cat);
  intro->sounds = soundsVfs;
  intro->SetTopics(variant->topics, vfs);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  correctsByLevelCount = correctsByLevelTotal = 0;
  for (Object* child : gridContainerOptions->Children()) {
    if (child->IsActive()) child->Destroy();
  }
  optionsInGame.clear();
}

void Game::Deal() {
  question = levels[0].wins + 1;
  if (question > kQuestions) return;
  std::vector<PetCareOption> options = quiz[question];
  MathUtils::Shuffle(options);
  handTarget = {};
  for (const PetCareOption& option : options) {
    Object& card = optionCardPrefab->Copy(gridContainerOptions);
    const std::string id = OptionId(question, option);
    DCCard& dc = *card.Get<DCCard>();
    dc.Set(id, Texts::GetTextActivities(id), Picture(option.icon), option.correct, option.AC);
    card.name = id;
    card.SetActive(true);
    if (option.correct) ++correctsByLevelTotal;
    optionsInGame.push_back(dc);
    if (handHint == 0 && option.correct) {
      handHint = 1;
      handTarget = card.Find("Icon");
    }
  }
}

void Game::SpawnPet() {
  if (obj3dPet) return;
  Object& pet = vfs.Require<ObjectTemplate>(Random::Pick(variant->pets))->Instantiate(container3d);
  SceneUtils::FixObjectIntoSphere(pet, 0.3f);
  pet.SetLocalEuler({0, 140, 0});
  obj3dPet = pet.Get<PetRealistic>();
  container3d->SetPosition({0, 0, 5});
  Tween::Move(container3d, Vec3(0), 1).Easing(Ease::OutSine);
}

Task Game::Ask() {
  if (!std::exchange(started, true)) {
    gridContainerOptions->SetActive(false);
    ShowBoard();
    intro->object->SetActive(true);
    co_await Seconds(0.1f);
    Instruct(kWelcome);
    intro->companion->SetHello();
    Unlock();
    co_await Until([this] { return intro->continued; });
    intro->object->SetActive(false);
    Banner().HideMessageNow();
    sounds[0]->PlayOneShot(kit::Effect("Effects/water_pick"));
    Lock();
    co_await Seconds(0.5f);
  }
  gridContainerOptions->SetActive(true);
  blockInteraction = true;
  SpawnPet();
  static constexpr Effect kReactions[] = {Effect::Happy, Effect::None, Effect::Dirt, Effect::Happy,
                                          Effect::Sad,   Effect::Tick, Effect::Love};
  if (question == 1) {
    const float t = Instruct(kCareIntro);
    obj3dPet->PlayEffect(Effect::Happy);
    co_await Seconds(1);
    obj3dPet->PlayVoice(1);
    obj3dPet->Animate_Random();
    co_await Seconds(t);
    Tween::Move(container3d, {0, 0.145f, 0}, 0.5f).Easing(Ease::InOutSine);
    obj3dPet->PlayEffect(Effect::Tick);
  } else if (question == 2) {
    obj3dPet->Animate(Action::Eat, true);
  } else {
    obj3dPet->PlayEffect(kReactions[question - 1]);
  }
  ShowBoard();
  co_await Seconds(Instruct(fmt::format("companion_pet_care_{}", question)));
  if (handTarget)
    hand = UIViewsController::ShowHandHint(handTarget, handTarget, 2, 25, true, HHMode::DRAG);
  handTarget = {};
  blockInteraction = false;
  Unlock();
}

void Game::PlayVoice(const std::string& id) {
  sounds[0]->Stop();
  sounds[0]->clip = Sound(id);
  sounds[0]->Play();
  for (const Ref<DCCard>& card : optionsInGame) {
    if (card->touched && card->id != id) card->touched = false;
  }
}

void Game::OnTouchCorrectCard(const std::string& id) {
  if (handHint == 1) {
    handHint = 2;
    UIViewsController::HideHandHint(hand);
  }
  Run(CorrectAnswer(id));
}

Task Game::CorrectAnswer(std::string id) {
  if (!currentAC.empty()) Record(AsciiLower(currentAC), true, kit::CardNamed(currentAC));
  if (obj3dPet) obj3dPet->Touch();
  sounds[0]->Stop();
  uiParticles->Play();
  blockInteraction = true;
  if (obj3dPet) obj3dPet->PlayEffect(Effect::Love);
  co_await Seconds(PlayRight());
  const kit::Clip explanation = soundsVfs.Get<AudioClip>(id + "_correct");
  if (explanation) {
    co_await Seconds(Instruct(id + "_correct", true) + 0.5f);
  }
  if (obj3dPet) obj3dPet->Animate_Random();
  if (++correctsByLevelCount != correctsByLevelTotal) {
    blockInteraction = false;
    co_return;
  }
  Win(0.5f);
}

void Game::OnTouchIncorrectCard() {
  Record(AsciiLower(currentAC), false, kit::CardNamed(currentAC));
  sounds[0]->Stop();
  PlayWrong();
}

namespace {

void Register() {
  kit::RegisterVariants(
      Game::Variants(), &Game::Variant::slug, {.build = BuildScene},
      [](const Game::Variant& variant, Activity& entry) { entry.cards = CardsOf(variant.cat); });
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets

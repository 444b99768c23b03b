/*
 * Runs a seven-question quiz on looking after a dog or a cat, with one table serving both animals.
 * Prepare picks the variant by slug, turns its half of the table into options and spawns the pet
 * out of view. For a question, Deal shuffles a copy of its options into cards, and Ask plays the
 * pet's reaction and speaks the question before it opens the board. A right card runs
 * CorrectAnswer, which counts it and calls Win at the level's total; the wins so far then pick the
 * next question.
 */
#include "games/pets/home_care/home_care.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/render/camera.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "theme/art.h"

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

// An option's place in its row is part of its identity, as Quiz numbers it from 1 and OptionId
// puts that number in the id. In the third row three options share the icon "cleaning" and only
// the second is right, so swapping entries would tie companion_pet_care_3-2 to another answer.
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

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  // Four cards in two columns fill the area exactly: 84 + 8 + 84 is 176 wide and 60 + 8 + 60 is
  // 128 high.
  AddPetQuizBoard(board, game, {.y = 0.27f, .w = 176, .h = 128},
                  {.cell = {84, 60}, .columns = 2, .spacing = 8});
  Object& eye = *board.camera.object;
  // The pet stands in the upper half, over the cards.
  eye.SetPosition({0, -0.02f, -1.3f});
  board.camera.nearClip = 0.05f;
}

}  // namespace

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
      // Question 2, option 1 (food_dog) comes out right for the dog and wrong for the cat. The
      // suffix "_cat" goes to one option only, the cat's third in question 7, whose id becomes
      // companion_pet_care_7-3_cat.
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

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {kQuestions};
  quiz = Quiz(variant->cat);
  intro->sounds = soundsVfs;
  intro->SetTopics(variant->topics, vfs);
  // The pet is made behind the loader, and waits out of sight until the questions begin.
  SpawnPet(variant->pets, 140);
  obj3dPet->PrepareEffects();
  container3d->SetPosition({50, 0, 5});
}

void Game::Deal() {
  // With no wins this is question 1. After the seventh win it is 8, and the guard keeps the map's
  // operator[] from adding an empty entry for it.
  question = levels[0].wins + 1;
  if (question > kQuestions) return;
  // A copy is shuffled, so quiz keeps its order; each option carries its number, and its id stays
  // the same wherever its card lands.
  std::vector<PetCareOption> options = quiz[question];
  MathUtils::Shuffle(options);
  DealCards(options, [this](const PetCareOption& option) { return OptionId(question, option); });
}

Task Game::Ask() {
  co_await IntroduceOnce(kWelcome);
  blockInteraction = true;
  if (question == 1) {
    // Brings the pet from its waiting place at x 50 to straight ahead, from where it glides to the
    // origin in one second.
    container3d->SetPosition({0, 0, 5});
    Tween::Move(container3d, Vec3(0), 1).Easing(Ease::OutSine);
  }
  // Indexed by question - 1, so question 3 plays Dirt and question 7 plays Love. Questions 1 and 2
  // take branches of their own, and their entries keep the others in place.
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
  ShowHand();
  blockInteraction = false;
  Unlock();
}

void Game::OnTouchCorrectCard(const std::string& id) {
  Run(CorrectAnswer(id));
}

// Takes the id by value, because the coroutine goes on after OnTouchCorrectCard has returned, when
// a reference could dangle.
Task Game::CorrectAnswer(std::string id) {
  co_await Seconds(CelebrateRight());
  // The explanation is optional: without a clip its wait is skipped and the answer still counts.
  const kit::Clip explanation = soundsVfs.Get<AudioClip>(id + "_correct");
  if (explanation) {
    co_await Seconds(Instruct(id + "_correct", true) + 0.5f);
  }
  if (obj3dPet) obj3dPet->Animate_Random();
  // The table gives each question two right options. A right card short of the total hands the
  // board back, and the one that reaches it wins.
  if (++correctsByLevelCount != correctsByLevelTotal) {
    blockInteraction = false;
    co_return;
  }
  Win(0.5f);
}

namespace {

void Register() {
  // The cards are set per variant, since the dog and the cat share the scene but not the card
  // codes.
  kit::RegisterVariants(
      Game::Variants(), &Game::Variant::slug, {.build = BuildScene},
      [](const Game::Variant& variant, Activity& entry) { entry.cards = CardsOf(variant.cat); });
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "core/country.h"
#include "core/language.h"
#include "games/syllable_building/kitchen/diphthong_kitchen.h"
#include "games/syllable_building/kitchen/syllable_kitchen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"
#include "tests/players/syllable_building/look_around.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"

namespace brinko::kitchen {
namespace {

using drive::LoggedAnswer;
using testing::Contains;
using testing::UnorderedElementsAreArray;

TEST_F(SyllableGames, EachKitchenLevelHasTheFoodsItAsksForInEitherCountry) {
  for (const kit::WordRound& round : SyllableKitchenRounds()) {
    EXPECT_GE(Count(round.right), round.needed) << round.label;
  }
  for (const bool chile : {true, false}) {
    const std::vector<KitchenLevel> levels = SyllableKitchenLevels(chile);
    EXPECT_THAT(levels[0].words, Contains(chile ? "avocado" : "pear"));
    EXPECT_THAT(levels[2].fillWords, Contains(chile ? "banana" : "orange"));
  }
  const std::vector<kit::WordRound> rounds = DiphthongRounds();
  for (int level = 0; level < Count(rounds); ++level) {
    std::vector<std::string> meant(DiphthongLevels()[level].words.begin(),
                                   DiphthongLevels()[level].words.end());
    EXPECT_THAT(rounds[level].right, UnorderedElementsAreArray(meant))
        << "every food with a diphthong is asked for, and only those";
  }
}

TEST_F(SyllableGames, AKitchenLevelWonFromTheBowlMovesTheBarOnAndTheNextWinsCountThere) {
  play.emplace(driver, "LIN_MAT_Syllable_Kitchen_1", false);
  drive::EnterActivity(driver, play->slug);
  const auto& game = play->Find<Challenge_LIN_MAT_Syllable_Kitchen_1>();
  // A right food waits on the plate until the child looks at the bowl.
  drive::PlayUntil(*play, [&] { return game.foodReady.has_value(); }, "a right food");
  EXPECT_TRUE(game.foodReady->obj->IsWithin(*game.plate));
  EXPECT_FALSE(game.foodReady->inBowl);
  EXPECT_FALSE(game.LooksAtBowl());

  drive::PlayUntil(
      *play, [&] { return game.CurrentLevel() == 1 && !game.blockInteraction; },
      "the second level");
  const LevelBarChallenge& bar = Challenge::LevelBar();
  EXPECT_EQ(ChallengeController::Instance().currentLevel, 1) << "the bar has moved on";
  drive::PlayUntil(
      *play, [&] { return game.foodReady && game.foodReady->inBowl; },
      "a food of the second level in the bowl");
  EXPECT_EQ(bar.infoLevels[1].wins, 1);
  EXPECT_EQ(ChallengeController::Instance().currentLevel, 1);
  for (const drive::LoggedAnswer& answer : drive::LoggedAnswers())
    EXPECT_EQ(answer.card, "UAC_ICSPS");
}

// A wrong food and then a right one, each under its own id, on the kitchen's card.
TEST_F(SyllableGames, EachKitchenRecordsAWrongAndARightFoodOnItsCardUnderTheFoodsId) {
  for (const auto& [slug, card] : {std::pair{"LIN_MAT_Syllable_Kitchen_1", "UAC_ICSPS"},
                                   std::pair{"LIN_KIN_Kitchen_Words_Diphthongs_1", "UAC_KWD1"}}) {
    const auto& game = AnswerOnce<KitchenGame>(slug);
    std::set<std::string> right, wrong;
    for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList)
      (food->rightOption ? right : wrong).insert(food->word.id);
    ASSERT_EQ(answers.size(), 2u) << slug;
    for (const LoggedAnswer& answer : answers) {
      EXPECT_EQ(answer.card, card) << slug;
      EXPECT_EQ(answer.attempts, 1) << slug << ": " << answer.question;
      EXPECT_TRUE((answer.successes == 1 ? right : wrong).contains(answer.question))
          << slug << ": " << answer.question;
    }
    EXPECT_NE(answers[0].successes, answers[1].successes) << slug << ": one wrong, one right";
    drive::ReturnToMain(driver);
  }
}

TEST(DiphthongKitchen, RecordsEveryChoiceAndGivesTheAppsLanguageBack) {
  drive::AppDriver english({.language = "EN"});
  drive::Play kitchen(english, "LIN_KIN_Kitchen_Words_Diphthongs_1", true);
  drive::EnterActivity(english, kitchen.slug);
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  const auto& game = kitchen.Find<Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1>();
  drive::PlayUntil(kitchen, [&] { return game.foodReady.has_value(); }, "a right food");
  std::set<std::string> rightIds(DiphthongLevels()[0].words.begin(),
                                 DiphthongLevels()[0].words.end());
  int wrong = 0;
  for (const LoggedAnswer& answer : drive::LoggedAnswers()) {
    EXPECT_EQ(answer.card, "UAC_KWD1");
    if (!rightIds.contains(answer.question)) wrong += answer.attempts - answer.successes;
  }
  EXPECT_EQ(wrong, 1) << "the one wrong food chosen";
  drive::ReturnToMain(english);
  EXPECT_EQ(Language::Code(), "EN");
}

/// Turns the view to a point, as a child does.
void TurnTo(drive::Driver& driver, const KitchenGame& game, Vec3 point, float within = 3) {
  for (int step = 0;
       step < 40 && !syllable_building::LookAt(driver, *game.camera->object, point, within); ++step)
    driver.Wait(0.1f);
}

/// Chooses a right food and sends it into the bowl.
void IntoTheBowl(drive::Driver& driver, const KitchenGame& game, const Ref<KitchenFoodDrag>& food) {
  TurnTo(driver, game, KitchenGame::PositionOf(*food));
  driver.Tap(food->object);
  driver.Wait(0.2f);
  driver.Tap(food->object);
  driver.Wait(2.1f);
  TurnTo(driver, game, game.bowlTarget->Position());
  driver.Until([&] { return !game.blockInteraction; }, "the food in the bowl");
  driver.Wait(2);
}

// The food that ends a level may go into the bowl a physics step after it was chosen, while the
// bar still fills with its win: the child chose it looking at the bowl.
TEST(DiphthongKitchen, ALevelWonWhileTheBarFillsMovesTheBarOn) {
  using Game = Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    drive::EnterActivity(driver, "LIN_KIN_Kitchen_Words_Diphthongs_1");
    driver.Until([] { return FindComponent<Game>() && !FindComponent<Game>()->blockInteraction; },
                 "the foods");
    const Game& game = *FindComponent<Game>();
    // A right food beside the bowl, which the child sees while looking at it.
    Ref<KitchenFoodDrag> last;
    for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList) {
      const Vec3 at = KitchenGame::PositionOf(*food);
      if (food->rightOption && std::abs(glm::degrees(std::atan2(at.x, at.z))) < 26) last = food;
    }
    if (!last) continue;
    for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList) {
      if (food->rightOption && food != last) IntoTheBowl(driver, game, food);
    }
    TurnTo(driver, game,
           glm::mix(game.bowlTarget->Position(), KitchenGame::PositionOf(*last), 0.5f), 1);
    ASSERT_TRUE(game.LooksAtBowl());
    driver.Tap(last->object);
    driver.Wait(0.2f);
    driver.Tap(last->object);
    EXPECT_TRUE(driver.WaitFor([&] { return game.lastWord; }, 0.1f))
        << "it goes into the bowl as the bar fills";
    driver.Until([&] { return game.CurrentLevel() == 1 && !game.blockInteraction; },
                 "the second level");
    EXPECT_EQ(ChallengeController::Instance().currentLevel, 1) << "the bar has moved on";
    return;
  }
  FAIL() << "no seed laid a right food beside the bowl";
}

// The bowl's target, which the view's look is tested against, lies over the ring where a food may
// stand in front of the bowl: a child must still be able to tap that food.
TEST(KitchenViews, EveryFoodOnTheRingCanBeTouched) {
  using Game = Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1;
  // Each seed lays the foods in another order round the ring.
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    drive::Play play(driver, "LIN_KIN_Kitchen_Words_Diphthongs_1", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    for (const int level : {0, 1}) {
      drive::PlayUntil(
          play, [&] { return game.CurrentLevel() == level && !game.blockInteraction; }, "a ring");
      for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList) {
        TurnTo(driver, game, KitchenGame::PositionOf(*food));
        EXPECT_TRUE(drive::TouchPoint(*food->object).has_value())
            << "seed " << seed << ", level " << level + 1 << ", " << food->word.id << ": "
            << drive::WhyUntouchable(*food->object);
      }
    }
  }
}

// A finger that comes down on a food and moves on turns the view, as it does anywhere else, and
// neither spins nor chooses the food: only a tap does.
TEST(KitchenViews, ADragThatStartsOnAFoodTurnsTheViewAndOnlyATapChoosesIt) {
  for (const char* slug : {"LIN_MAT_Syllable_Kitchen_1", "LIN_KIN_Kitchen_Words_Diphthongs_1"}) {
    drive::AppDriver driver;
    drive::EnterActivity(driver, slug);
    driver.Until(
        [] {
          const Ref<KitchenGame> game = FindComponent<KitchenGame>();
          return game && !game->blockInteraction;
        },
        "the foods");
    const KitchenGame& game = *FindComponent<KitchenGame>();
    Ref<KitchenFoodDrag> food;
    for (const Ref<KitchenFoodDrag>& each : game.kitchenFoodDragList) {
      if (each->rightOption) food = each;
    }
    ASSERT_TRUE(food) << slug;
    const auto dragFromTheFood = [&] {
      TurnTo(driver, game, KitchenGame::PositionOf(*food));
      const std::optional<Vec2> on = drive::TouchPoint(*food->object);
      ASSERT_TRUE(on) << slug << ": " << drive::WhyUntouchable(*food->object);
      const Vec3 before = game.camera->object->Forward();
      driver.DragAt(*on, *on + Vec2(Screen::Size().x * 0.25f, 0));
      const float turned = glm::degrees(
          std::acos(std::clamp(glm::dot(before, game.camera->object->Forward()), -1.0f, 1.0f)));
      EXPECT_GT(turned, 5) << slug << ": the drag turns the view";
      driver.Wait(0.5f);
    };
    dragFromTheFood();
    EXPECT_FALSE(food->touched) << slug << ": a drag is no first tap";
    TurnTo(driver, game, KitchenGame::PositionOf(*food));
    driver.Tap(food->object);
    EXPECT_TRUE(food->touched) << slug << ": a tap is";
    dragFromTheFood();
    EXPECT_FALSE(game.foodReady.has_value()) << slug << ": a drag chooses nothing";
    EXPECT_TRUE(food->interactable) << slug;
    EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty()) << slug;
    TurnTo(driver, game, KitchenGame::PositionOf(*food));
    driver.Tap(food->object);
    EXPECT_TRUE(game.foodReady.has_value()) << slug << ": a second tap chooses it";
    EXPECT_EQ(Count(drive::LoggedAnswers()), 1) << slug;
  }
}

/// Seen from the middle of the kitchen, where the child looks round: the heading of a food's
/// touchable box, and how far to either side it reaches however the food turns on its plate.
struct Span {
  float heading = 0;
  float half = 0;
};

Span SpanOf(const KitchenFoodDrag& food, Vec3 eye) {
  const ColliderShape box = food.object->Get<BoxCollider>()->LocalShape();
  const Vec3 middle = food.object->WorldMatrix() * Vec4(box.center, 1);
  const Vec3 size = box.size * food.object->WorldScale();
  const float reach = glm::length(Vec2(size.x, size.z)) / 2;
  const Vec3 to = middle - eye;
  const float distance = glm::length(Vec2(to.x, to.z));
  return {glm::degrees(std::atan2(to.x, to.z)),
          glm::degrees(std::asin(std::min(1.0f, reach / distance)))};
}

/// What takes a food's touches is, near enough, what is drawn of it: a box sized for a model of
/// another scale reached over a quarter of the ring round it.
void ExpectTouchedWhereDrawn(const KitchenFoodDrag& food, const std::string& where) {
  const Bounds box = food.object->Get<BoxCollider>()->WorldBounds();
  const std::optional<Bounds> drawn = theme::DrawnBounds(*food.object);
  ASSERT_TRUE(drawn) << where << ": " << food.word.id;
  // Boxes on the world's axes, of a box and of a mesh turned alike, part at the corners that the
  // mesh leaves empty, as a wedge of cheese does.
  const Vec3 size = drawn->Size();
  const float margin = 0.4f * std::max({size.x, size.y, size.z});
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(box.min[axis], drawn->min[axis], margin) << where << ": " << food.word.id;
    EXPECT_NEAR(box.max[axis], drawn->max[axis], margin) << where << ": " << food.word.id;
  }
}

// A food takes only the touches that fall on it: on every ring that a kitchen lays, in either
// country and on either screen, its touchable box is about what is drawn of it and reaches into no
// part of the view that another's takes, even as it swings once tapped; and a play without
// mistakes taps none wrong (at this seed the banana's box once took the press of a drag that
// turned the view past it towards the mushrooms).
TEST(KitchenViews, NoFoodOfAnyRingStandsBeforeAnother) {
  struct Case {
    const char* slug;
    const char* country;
    /// Words that only that country's table has.
    std::vector<std::string> own;
    /// Laid in a play without mistakes, one a level.
    int rings;
  };
  const Case cases[] = {
      {"LIN_MAT_Syllable_Kitchen_1", "CL", {"avocado", "banana"}, 3},
      {"LIN_MAT_Syllable_Kitchen_1", "MX", {"pear", "orange"}, 3},
      {"LIN_KIN_Kitchen_Words_Diphthongs_1", "CL", {"honey", "chocolate"}, 2},
  };
  for (const Case& each : cases) {
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
      const std::string where =
          fmt::format("{} in {} on {} units", each.slug, each.country, screen.units);
      // The seed at which the banana's box stood before the carrot.
      drive::AppDriver driver({.driver = {.screen = screen, .seed = 3}});
      driver.UntilScene("Main");
      Country::Set(each.country);
      drive::Play play(driver, each.slug, false);
      drive::EnterActivity(driver, play.slug);
      driver.Until([] { return static_cast<bool>(FindComponent<KitchenGame>()); }, "the kitchen");
      const KitchenGame& game = *FindComponent<KitchenGame>();
      Ref<KitchenFoodDrag> ring;
      int rings = 0;
      std::set<std::string> laid;
      drive::PlayUntil(
          play,
          [&] {
            if (ChallengeController::Instance().finishChallenge) return true;
            const std::vector<Ref<KitchenFoodDrag>>& foods = game.kitchenFoodDragList;
            if (foods.empty() || foods.front() == ring) return false;
            ring = foods.front();
            ++rings;
            const Vec3 eye = game.camera->object->Position();
            for (size_t a = 0; a < foods.size(); ++a) {
              laid.insert(foods[a]->word.id);
              ExpectTouchedWhereDrawn(*foods[a], where);
              for (size_t b = a + 1; b < foods.size(); ++b) {
                const Span one = SpanOf(*foods[a], eye);
                const Span other = SpanOf(*foods[b], eye);
                EXPECT_GT(std::abs(std::remainder(one.heading - other.heading, 360.0f)),
                          one.half + other.half)
                    << where << ", ring " << rings << ": " << foods[a]->word.id << " and "
                    << foods[b]->word.id << " take up one part of the view";
              }
            }
            return false;
          },
          "the results");
      EXPECT_EQ(rings, each.rings) << where;
      for (const std::string& word : each.own)
        EXPECT_TRUE(laid.contains(word)) << where << ": " << word;
      int wrong = 0;
      for (const LoggedAnswer& answer : drive::LoggedAnswers())
        wrong += answer.attempts - answer.successes;
      EXPECT_EQ(wrong, 0) << where
                          << ": a touch meant for a right food or for the view chose a wrong one";
    }
  }
}

/// The first view, and a right food waiting on the plate, in each kitchen on both screens.
template <class Game>
void LookAtTheKitchen(const char* slug, const ScreenShape& screen) {
  drive::AppDriver driver({.driver = {.screen = screen}});
  drive::Play play(driver, slug, false);
  drive::EnterActivity(driver, slug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return !game.blockInteraction; }, "the first choice");
  const std::string where = fmt::format("{} on {} units", slug, screen.units);
  int seen = 0;
  for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList)
    seen += drive::SeenRect(*food->object).has_value();
  EXPECT_GE(seen, 1) << where << ": the first view shows a food on its plate";

  drive::PlayUntil(play, [&] { return game.foodReady.has_value(); }, "a right food");
  Object& food = *game.foodReady->obj;
  bool landed = false;
  for (int step = 0; step < 200 && !game.arrow->IsActiveSelf(); ++step) {
    landed = glm::distance(food.Position(), game.plate->Position()) < 0.2f;
    driver.Step(1);
  }
  ASSERT_TRUE(game.arrow->IsActiveSelf()) << where;
  EXPECT_TRUE(landed) << where << ": nothing flies through the arrow";
  for (int step = 0; step < 30; ++step) {
    const Vec3 scale = food.WorldScale();
    EXPECT_NEAR(scale.x / scale.z, 1, 0.05f) << where << ": the food keeps its shape";
    const Vec3 toEye = Normalized(game.camera->object->Position() - food.Position());
    const Vec3 facing = Normalized(Vec3(food.Forward().x, 0, food.Forward().z));
    EXPECT_GT(glm::dot(facing, Normalized(Vec3(toEye.x, 0, toEye.z))), 0.7f)
        << where << ": the food faces the child, never its edge";
    driver.Step(3);
  }
  // It stands on the middle of the plate, over its own shadow, not hovering behind it.
  const std::optional<Bounds> drawn = theme::DrawnBounds(food);
  ASSERT_TRUE(drawn) << where;
  const Vec3 plate = game.plate->Position();
  EXPECT_NEAR(drawn->min.y, plate.y, 0.02f) << where << ": " << food.name << " stands on the plate";
  EXPECT_LT(glm::distance(Vec2(drawn->Center().x, drawn->Center().z), Vec2(plate.x, plate.z)),
            0.02f)
      << where << ": " << food.name << " stands on the plate's middle";
  EXPECT_TRUE(game.plateShadow->IsActive()) << where << ": it has a shadow";
}

TEST(KitchenViews, EachKitchenStartsOnAFoodAndAWaitingFoodFacesTheChild) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    LookAtTheKitchen<Challenge_LIN_MAT_Syllable_Kitchen_1>("LIN_MAT_Syllable_Kitchen_1", screen);
    LookAtTheKitchen<Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1>(
        "LIN_KIN_Kitchen_Words_Diphthongs_1", screen);
  }
}

}  // namespace
}  // namespace brinko::kitchen

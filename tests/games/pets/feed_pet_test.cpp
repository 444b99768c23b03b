/*
 * Checks how the feeding game picks its foods, how taps on them are counted, and how large they
 * look. The picking and the tables are tested through static members, with no game running. The
 * fixture FeedPetPlay plays up to the first foods and offers helpers to find a right or a wrong
 * one, which the tapping test then uses in a fixed order. The last test repeats the entry for the
 * phone and the tablet and measures the foods on the screen.
 */
#include "games/pets/feed_pet/feed_pet.h"

#include <gmock/gmock.h>

#include "games/pets/topic_intro/topic_intro.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_VIS_NAT_Feed_Pet_1;

// Folds a food's name and verdict into one string, such as "fish+" or "b1-", so that one matcher
// checks both along with the order.
std::vector<std::string> Names(const std::vector<Game::Food>& foods) {
  std::vector<std::string> names;
  for (const Game::Food& food : foods)
    names.push_back(food.name + (food.good ? "+" : "-"));
  return names;
}

TEST(FeedPet, TheStagesTakeTheirFoodsFromBothCursorsWhichWrap) {
  const std::vector<std::string> good{"fish", "shrimp"};
  const std::vector<std::string> bad{"b1", "b2", "b3", "b4", "b5", "b6"};
  // Both cursors carry over from call to call. The good one goes fish, shrimp, fish, shrimp,
  // wrapping in stage 2; the bad one moves from b1 to b5, two, one and two at a time.
  int foodIndex = 0;
  int foodBadIndex = 0;
  EXPECT_THAT(Names(Game::StageFoods(1, good, bad, foodIndex, foodBadIndex)),
              ElementsAre("b1-", "b2-", "fish+"));
  EXPECT_THAT(Names(Game::StageFoods(2, good, bad, foodIndex, foodBadIndex)),
              ElementsAre("b3-", "shrimp+", "fish+"));
  EXPECT_THAT(Names(Game::StageFoods(3, good, bad, foodIndex, foodBadIndex)),
              ElementsAre("b4-", "b5-", "shrimp+"));
}

TEST(FeedPet, EachVariantHasItsCardAndPetsAndEachSizeItsPortion) {
  ASSERT_EQ(Game::Variants().size(), 2u);
  EXPECT_EQ(Game::Variants()[0].card, "UAC_CIDAM1");
  EXPECT_EQ(Game::Variants()[1].card, "UAC_CIDAM2");
  EXPECT_EQ(Game::Variants()[0].pets.size(), 10u);
  EXPECT_EQ(Game::Variants()[1].pets.size(), 7u);
  EXPECT_EQ(Game::BadFoods().size(), 20u);
  const std::tuple<Game::Pet::PetSize, float> portions[] = {{Game::Pet::PetSize::Small, 0.4f},
                                                            {Game::Pet::PetSize::Medium, 0.65f},
                                                            {Game::Pet::PetSize::Large, 0.85f}};
  for (const auto& [size, most] : portions)
    EXPECT_FLOAT_EQ(Game::MaxFill(size), most);
}

class FeedPetPlay : public testing::Test {
 protected:
  void SetUp() override {
    drive::EnterActivity(driver, "VIS_NAT_Feed_Pet_1");
    drive::PlayUntil(
        play, [&] { return game().foodLv == 1 && !Options().empty(); }, "the first foods");
    driver.Wait(0.5f);
  }
  const Game& game() { return play.Find<Game>(); }
  std::vector<Ref<Feed_Pet_Food_Option>> Options() {
    std::vector<Ref<Feed_Pet_Food_Option>> options;
    for (Object* child : game().containerFoods->Children()) {
      // A doomed option may still be among the children; counting it would let a wait end on foods
      // that are leaving.
      if (!child->IsDoomed()) options.push_back(child->Get<Feed_Pet_Food_Option>());
    }
    return options;
  }
  Ref<Object> OptionThatIs(bool good) {
    for (const Ref<Feed_Pet_Food_Option>& option : Options()) {
      if (option->good == good) return option->object;
    }
    return {};
  }

  // The driver must stay declared before play, which is built from it and is destroyed first.
  drive::AppDriver driver;
  drive::Play play{driver, "VIS_NAT_Feed_Pet_1", false};
};

// The first tap on wrong names it and its next two are attempts 1 and 2; the first tap on right
// names it and the second is attempt 3, the one success. The two taps after that change nothing,
// hence 3 and 1.
TEST_F(FeedPetPlay, TheFirstTapNamesAFoodAndEachLaterOneAnswersButARightStageCountsOnce) {
  const Ref<Object> wrong = OptionThatIs(false);
  const Ref<Object> right = OptionThatIs(true);
  driver.Tap(wrong);
  driver.Wait(0.6f);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  driver.Tap(wrong);
  driver.Wait(0.6f);
  driver.Tap(wrong);
  driver.Wait(0.6f);
  driver.Tap(right);
  driver.Wait(0.6f);
  driver.Tap(right);
  driver.Wait(0.3f);
  // The right food again, before the next stage comes, counts nothing more.
  driver.Tap(right);
  driver.Wait(0.3f);
  driver.Tap(wrong);
  driver.Wait(0.3f);
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{"UAC_CIDAM1", "unique_option", 3, 1}));
  EXPECT_EQ(game().foodLv, 2);
  // The level is already 2 before its foods arrive, so the wait asks for foods too.
  drive::PlayUntil(play, [&] { return game().foodLv == 2 && !Options().empty(); }, "stage 2");
  EXPECT_EQ(game().foodLv, 2);
}

TEST(FeedPetFoods, EachFoodIsBigEnoughToKnowAtOnceAndTheyStandApartOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "VIS_NAT_Feed_Pet_1");
    drive::Play play(driver, "VIS_NAT_Feed_Pet_1", false);
    const Game& game = play.Find<Game>();
    drive::PlayUntil(
        play, [&] { return game.foodLv == 1 && !game.containerFoods->Children().empty(); },
        "the first foods");
    driver.Wait(0.5f);
    std::vector<Rect> seen;
    for (Object* food : game.containerFoods->Children()) {
      const std::optional<Rect> rect = drive::SeenRect(*food);
      ASSERT_TRUE(rect) << food->name;
      // The longer side, turned from pixels into screen units so that one limit serves both
      // screens: 80 px on a screen of 800 units over 1600 px is 40 units.
      const float units = std::max(rect->size.x, rect->size.y) * screen.units / screen.pixels.x;
      EXPECT_GE(units, 40) << screen.units << " " << food->name;
      // Comparing with the foods already seen covers each pair once.
      for (const Rect& other : seen)
        EXPECT_FALSE(rect->Overlaps(other)) << screen.units << " " << food->name;
      seen.push_back(*rect);
    }
  }
}

}  // namespace
}  // namespace brinko::pets

/*
 * Drives the game in which four sizes are put in order, smallest or largest first, and checks what
 * it asks, shows and records. Two tests work on the question table and on drawn questions alone;
 * the others play the running app, moving it on to a question and then dragging options
 * themselves. Options dropped on a line become its children, and filling it brings the verdict, so
 * a test either stops short of four or completes the line.
 */
#include "games/comparing/serialization/serialization.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "challenges/framework/challenge_session.h"
#include "platform/base/random.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::serialization {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_MAT_VIS_Serialization_Quantity_1;
constexpr char kSlug[] = "MAT_VIS_Serialization_Quantity_1";

TEST(Serialization, EachLevelHasTwoQuestionsAtLeastAndTheCardsNameSizesAndDirections) {
  std::map<int, int> perLevel;
  for (const SortOrder& q : Questions())
    ++perLevel[q.level];
  // The map yields its keys in rising order, so the pairs match level by level: 6, 6 and 4 make 16
  // questions.
  EXPECT_THAT(perLevel, ElementsAre(testing::Pair(1, 6), testing::Pair(2, 6), testing::Pair(3, 4)));
  EXPECT_EQ(SizeCard(1), "UAC_CPSN_PEQ");
  EXPECT_EQ(SizeCard(2), "UAC_CPSN_MPE");
  EXPECT_EQ(SizeCard(3), "UAC_CPSN_MGR");
  EXPECT_EQ(SizeCard(4), "UAC_CPSN_GRA");
  EXPECT_EQ(SizeCard(0), "");
  EXPECT_EQ(OrderCard("asc"), "UAC_CPSN_MAS");
  EXPECT_EQ(OrderCard("desc"), "UAC_CPSN_MEN");
}

TEST(Serialization, TheDirectionIsTheOneDrawnEvenOnceTheSizesAreShuffledToBeShown) {
  std::map<std::string, int> drawn;
  for (int seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    SortOrder q(3, "spoon");
    q.Init();
    // Taken from the order before the shuffle below: a leading 1 means smallest first. The
    // shuffled result is dropped, since only GetOrderString() matters afterwards.
    const std::string direction = q.order[0] == 1 ? "asc" : "desc";
    ++drawn[direction];
    q.GetOrderArrayShuffled();
    EXPECT_EQ(q.GetOrderString(), direction) << seed;
  }
  EXPECT_GT(drawn["asc"], 0);
  EXPECT_GT(drawn["desc"], 0);
}

class SerializationPlay : public testing::Test {
 protected:
  void SetUp() override {
    drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_42_quantity", kSlug);
    drive::PlayUntil(play, [&] { return game().IsAsking(); }, "the first line");
  }
  const Game& game() { return play.Find<Game>(); }
  /// Drags the options onto the line in the order of `sizes`.
  void Line(const std::vector<int>& sizes) {
    // The outer loop fixes the order of the drops; the inner one finds the option named after the
    // size. The drop goes to the line's parent, while the line itself gains the child.
    for (const int size : sizes) {
      for (const Ref<Object>& option : game().InGame()) {
        if (option->name == std::to_string(size)) {
          driver.Drag(option, game().linesTop[0]->Parent());
        }
      }
    }
    driver.Wait(0.2f);
  }
  std::vector<int> Backwards() {
    // Reversing four sizes leaves none in its place: when 1, 2, 3, 4 is asked, 4, 3, 2, 1 is wrong
    // in each position.
    return game().currentSortOrder.GetOrderString() == "asc" ? std::vector{4, 3, 2, 1}
                                                             : std::vector{1, 2, 3, 4};
  }

  drive::AppDriver driver;
  drive::Play play{driver, kSlug, true};
};

TEST_F(SerializationPlay, ALineIsJudgedWhenFullAndRecordedOnItsSizeAndDirectionCards) {
  // A copy, because the right line at the end may bring a new question while the expected cards
  // still need this one.
  const SortOrder asked = game().currentSortOrder;
  std::vector<int> backwards = Backwards();
  Line({backwards[0], backwards[1], backwards[2]});
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  Line({backwards[3]});
  const std::string size = SizeCard(asked.GetCurrentTarget());
  const std::string order = OrderCard(asked.GetOrderString());
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{size, asked.id, 1, 0}, LoggedAnswer{order, asked.id, 1, 0}));
  // The options are back below the line, and can be put on it again.
  EXPECT_EQ(game().linesTop[0]->ChildCount(), 0);
  // Backwards turned round is the order asked. The log keeps its two entries, whose counts go from
  // 1 try and 0 right to 2 and 1.
  std::ranges::reverse(backwards);
  Line(backwards);
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{size, asked.id, 2, 1}, LoggedAnswer{order, asked.id, 2, 1}));
}

TEST_F(SerializationPlay, TheThirdWrongLinePulsesTheFirstSizeUntilAPutWhichStopsThatPulseAlone) {
  for (int i = 0; i < 3; ++i)
    Line(Backwards());
  // Kept here because the game lets go of its own reference at the drag below.
  const Ref<Object> pulsing = game().tMinMax;
  ASSERT_TRUE(pulsing);
  const bool ascending = game().currentSortOrder.GetOrderString() == "asc";
  EXPECT_EQ(pulsing->name, ascending ? "1" : "4");
  EXPECT_TRUE(Tween::IsTweening(pulsing));
  // Something else that moves on the screen meanwhile.
  const Ref<Object> other = game().helpArrow;
  Tween::Scale(other, Vec3(1.5f), 4);
  driver.Drag(pulsing, game().linesTop[0]->Parent());
  EXPECT_FALSE(game().tMinMax);
  // Read right after the drop: this scale must hold while the arrow's moves on. Stopping every
  // tween would fail the second check.
  const Vec3 pulsed = pulsing->LocalScale();
  const Vec3 before = other->LocalScale();
  driver.Wait(0.5f);
  EXPECT_EQ(pulsing->LocalScale(), pulsed);
  EXPECT_NE(other->LocalScale(), before);
}

TEST_F(SerializationPlay, NumbersAreJudgedOnlyOnceEverySlotHoldsOne) {
  drive::PlayUntil(
      play, [&] { return game().CurrentLevel() == 2 && game().IsAsking(); }, "the numbers");
  // Earlier levels have already logged answers, so the count is compared with this one, not with
  // zero.
  const size_t before = drive::LoggedAnswers().size();
  const Ref<Object> slot = game().Slots().front();
  for (const Ref<Object>& number : game().InGame()) {
    // A slot and its right number share a name, so even a correct number alone must not be judged.
    if (number->name == slot->name) driver.Drag(number, slot);
  }
  driver.Wait(0.5f);
  EXPECT_EQ(drive::LoggedAnswers().size(), before);
  // Shows that the drag landed; a missed drop would leave the count unchanged as well.
  EXPECT_TRUE(Game::NumberIn(*slot));
}

TEST(SerializationOnThePhone, TheFirstLevelDealsOneRowTheSecondTwoByTwoAndTheLineShowsAllFour) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  for (const auto& [level, rows] : {std::pair{0, 1}, std::pair{1, 2}}) {
    SCOPED_TRACE(level);
    drive::PlayUntil(
        play, [&] { return game.CurrentLevel() == level && game.IsAsking(); }, "the level's line");
    // Rounded tops merge the options of a row into one entry, so two by two gives 2 entries for
    // four options.
    std::set<float> tops;
    for (const Ref<Object>& option : game.InGame())
      tops.insert(std::round(drive::SeenRect(*option)->min.y));
    EXPECT_EQ(Count(tops), rows);
    // Put from the first size asked to the last, so that the line stays as it is while it is
    // praised.
    for (const int size : game.currentSortOrder.order) {
      for (const Ref<Object>& option : game.InGame()) {
        if (option->name == std::to_string(size))
          driver.Drag(option, game.linesTop[level]->Parent());
      }
    }
    driver.Wait(0.2f);
    const Object& line = *game.linesTop[level];
    ASSERT_EQ(line.ChildCount(), 4);
    const std::optional<Rect> zone = drive::SeenRect(*line.Parent());
    ASSERT_TRUE(zone);
    for (Object* picture : line.Children()) {
      const std::optional<Rect> seen = drive::SeenRect(*picture);
      ASSERT_TRUE(seen) << picture->name;
      EXPECT_GE(seen->min.x, zone->min.x) << picture->name;
      EXPECT_LE(seen->Max().x, zone->Max().x) << picture->name;
    }
  }
}

}  // namespace
}  // namespace brinko::serialization

/*
 * Checks how rows of dogs are chosen, placed and judged, first through plain functions and then by
 * playing the two dog games. The played tests enter an activity with an AppDriver, let a Play
 * carry it forward, and look at the game's state on the way. PlayEveryRow links them: it plays on
 * to level 3 and calls back as a new row stands ready. What the answers recorded is then read from
 * the drive log, while size and margins are measured on the screen.
 */
#include <gmock/gmock.h>

#include <set>

#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/classify_size/classify_size.h"
#include "games/pets/order_size_dogs/order_size_dogs.h"
#include "platform/base/random.h"
#include "platform/scene/screen.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(DogRow, ARowHoldsOneDogOfEachSizeItTakesAndAllFiveWhenItTakesFive) {
  for (int seed = 1; seed <= 200; ++seed) {
    Random::Seed(seed);
    // A copy, because the shuffle reorders it in place and the checks below need that same
    // shuffled order.
    std::vector<DogSize> dogs(Dogs().begin(), Dogs().end());
    MathUtils::Shuffle(dogs);
    for (const int count : {3, 4, 5}) {
      const std::vector<DogSize> row = ChooseDogs(dogs, count, 101);
      ASSERT_EQ(Count(row), count) << seed;
      std::set<int> sizes;
      for (const DogSize& dog : row)
        sizes.insert(dog.size);
      EXPECT_EQ(Count(sizes), count) << seed;
      // Together with the count of distinct sizes above, sorted here means strictly rising: no
      // size appears twice.
      EXPECT_TRUE(std::ranges::is_sorted(row, {}, &DogSize::size)) << seed;
      // Of each size, the first that the shuffled table holds.
      for (const DogSize& dog : row) {
        EXPECT_EQ(*std::ranges::find(dogs, dog.size, &DogSize::size), dog) << seed;
      }
    }
  }
}

// The expected places fit (index - (count - 1) / 2) * gap. With three dogs and a gap of 2, index 0
// lands at (0 - 1) * 2 = -2; with four and a gap of 1, at -1.5, so an even row has no dog at the
// centre.
TEST(DogRow, TheRowIsCentredOneSlotApart) {
  EXPECT_FLOAT_EQ(SlotX(0, 3, 2), -2);
  EXPECT_FLOAT_EQ(SlotX(1, 3, 2), 0);
  EXPECT_FLOAT_EQ(SlotX(0, 4, 1), -1.5f);
  EXPECT_FLOAT_EQ(SlotX(3, 4, 1), 1.5f);
}

TEST(ClassifySize, ATouchIsRightOnlyForTheDogOfTheSizeNamedAndCountsOnThatSizesCard) {
  using Game = Challenge_MAT_VIS_Classify_By_Attributes_Size;
  // The names go with sizes 1, 2 and 4. Sizes 3 and 5 are refused even for the nearest name, so
  // matching is exact and not by range.
  const std::tuple<int, std::string_view, bool> rows[] = {
      {1, "small", true},  {2, "medium", true},  {4, "big", true},     {1, "big", false},
      {2, "small", false}, {4, "medium", false}, {3, "medium", false}, {5, "big", false}};
  for (const auto& [size, asked, right] : rows)
    EXPECT_EQ(Game::IsSizeAsked(size, asked), right) << size << " " << asked;
  EXPECT_EQ(Game::CardOf("small"), "UAC_CPTA_PEQ");
  EXPECT_EQ(Game::CardOf("medium"), "UAC_CPTA_MED");
  EXPECT_EQ(Game::CardOf("big"), "UAC_CPTA_GRA");
  EXPECT_EQ(Game::CardOf(""), "");
}

/// Plays the game to its end, and hands over each row as it first stands.
template <class Game>
void PlayEveryRow(drive::Play& play, const std::function<void(const Game&)>& onRow) {
  const Game& game = play.Find<Game>();
  // Number of the last row handed over. It lives outside the condition because the condition is
  // evaluated many times while one row stands.
  int seen = 0;
  drive::PlayUntil(
      play,
      [&] {
        // A row is handed over once it can be answered, and rowsDealt must have grown since, or
        // the same row would be reported at each check.
        if (game.IsAsking() && !game.blockInteraction && game.rowsDealt > seen) {
          seen = game.rowsDealt;
          onRow(game);
        }
        // Levels count from 0, so reaching 3 means that three levels are done.
        return game.CurrentLevel() == 3;
      },
      "the last row");
}

TEST(OrderSizeDogs, NoRowStartsInOrderAndOnlyTheDropThatOrdersItIsRight) {
  using Game = Challenge_VIS_KIN_Order_Size_Dogs_1;
  drive::AppDriver driver;
  drive::EnterActivity(driver, "VIS_KIN_Order_Size_Dogs_1");
  drive::Play play(driver, "VIS_KIN_Order_Size_Dogs_1", true);
  std::vector<int> rows;
  PlayEveryRow<Game>(play, [&](const Game& game) {
    EXPECT_FALSE(game.IsSorted());
    std::set<int> sizes;
    for (const Ref<RowDog>& dog : game.RowDogs())
      sizes.insert(dog->size);
    // Equal counts mean that no two dogs of the row share a size, which leaves a single right
    // order.
    EXPECT_EQ(Count(sizes), Count(game.RowDogs()));
    rows.push_back(Count(sizes));
  });
  // Two rows at each of three lengths, six in all, which is also the number of successes expected
  // below.
  EXPECT_THAT(rows, ElementsAre(3, 3, 4, 4, 5, 5));
  const std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  ASSERT_EQ(Count(answers), 1);
  EXPECT_EQ(answers[0].card, "UAC_ORDSD");
  EXPECT_EQ(answers[0].question, "unique_option");
  // One right drop per row would make exactly 6 attempts; more than 6 shows that wrong drops were
  // made and recorded as well.
  EXPECT_GT(answers[0].attempts, 6);
  EXPECT_EQ(answers[0].successes, 6);
}

// On the phone, five dogs in a row: the smallest is still a dog a child makes out and takes,
// whichever of the three smallest it is, over a few runs that deal different rows.
TEST(OrderSizeDogs, OnThePhoneTheSmallestOfFiveDogsIsPlain) {
  using Game = Challenge_VIS_KIN_Order_Size_Dogs_1;
  // Kept across the seeds, since one run has only two rows of five and cannot show all three
  // smallest dogs.
  std::set<std::string> smallest;
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen, .seed = seed}});
    drive::EnterActivity(driver, "VIS_KIN_Order_Size_Dogs_1");
    drive::Play play(driver, "VIS_KIN_Order_Size_Dogs_1", false);
    int fives = 0;
    PlayEveryRow<Game>(play, [&](const Game& game) {
      if (Count(game.RowDogs()) != 5) return;
      ++fives;
      for (const Ref<RowDog>& dog : game.RowDogs()) {
        if (dog->size != 1) continue;
        const std::optional<drive::Projected> seen =
            drive::ProjectedRect(*dog->object->FindDeep("trunk"));
        // Inside the lambda a failed ASSERT leaves the lambda alone: the failure is recorded, but
        // the game plays on.
        ASSERT_TRUE(seen) << dog->id;
        smallest.insert(dog->id);
        EXPECT_GE(seen->whole.size.y, 50) << dog->id << " is too small to make out, seed " << seed;
      }
    });
    // Guards the checks above, which would pass unseen if no row of five were ever handed over.
    EXPECT_EQ(fives, 2) << seed;
  }
  EXPECT_EQ(Count(smallest), 3) << "each of the three smallest dogs looked at";
}

// Each dog of every row stands clear of the screen's sides, by a margin that reads as whole: with
// its head, tail and legs, not only the widest of them.
TEST(OrderSizeDogs, EveryDogOfEveryRowStandsClearOfTheSidesOfEitherScreen) {
  using Game = Challenge_VIS_KIN_Order_Size_Dogs_1;
  constexpr float kMargin = 30;
  // Seeds deal different rows: the widest dogs together in a row of three or four among them.
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (uint64_t seed = 1; seed <= 16; ++seed) {
      drive::AppDriver driver({.driver = {.screen = screen, .seed = seed}});
      drive::EnterActivity(driver, "VIS_KIN_Order_Size_Dogs_1");
      drive::Play play(driver, "VIS_KIN_Order_Size_Dogs_1", false);
      // A Rect is its least corner and its size, so both margins come off the width: a screen 1000
      // wide gives 30 to 970. The full height is kept, as only the sides matter here.
      const Rect inside{{kMargin, 0}, {Screen::Size().x - 2 * kMargin, Screen::Size().y}};
      PlayEveryRow<Game>(play, [&](const Game& game) {
        for (const Ref<RowDog>& dog : game.RowDogs()) {
          const drive::EdgePixels painted =
              drive::PaintedAtTheEdges(*dog->object->FindDeep("trunk"), inside);
          EXPECT_EQ(painted.left + painted.right, 0u)
              << screen.units << " units, seed " << seed << ", " << Count(game.RowDogs())
              << " dogs: " << dog->id << " paints within " << kMargin << " px of a side";
        }
      });
    }
  }
}

TEST(ClassifySize, TheFirstLevelShowsThePugTheCorgiAndTheGoldenAndTheAnswersCountOnTheSizeAsked) {
  using Game = Challenge_MAT_VIS_Classify_By_Attributes_Size;
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_29_yellow_dogs",
                               "MAT_VIS_Classify_By_Attributes_Size");
  drive::Play play(driver, "MAT_VIS_Classify_By_Attributes_Size", true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking() && !game.blockInteraction; }, "a row");
  std::set<std::string> shown;
  for (const Ref<RowDog>& dog : game.RowDogs())
    shown.insert(dog->id);
  // A std::set iterates in sorted order, so these names must be listed alphabetically, whatever
  // the dogs' order in the row.
  EXPECT_THAT(shown, ElementsAre("dog_corgi", "dog_g_retriever", "dog_pug"));
  // Copied now, because the game goes on to ask another size and the last check compares the two.
  const std::string asked = game.dogSize;
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{Game::CardOf(asked), "unique_dog", 2, 1}));
  // The rows to order after it start out of order too, and count on the size asked last.
  PlayEveryRow<Game>(play, [&](const Game& now) {
    // Level 0 asks for a dog by its size and has nothing to order, so its rows may happen to stand
    // sorted.
    if (now.CurrentLevel() > 0) EXPECT_FALSE(now.IsSorted());
  });
  EXPECT_NE(game.dogSize, asked);
}

}  // namespace
}  // namespace brinko::pets

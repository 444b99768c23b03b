/*
 * Checks a game of counting animals at three depths. The ranges and card numbers of the levels are
 * tested as plain functions under fixed seeds. The grid is tested by destroying the one the
 * activity made, calling GetBoxes with a chosen number and letting time run, because the animals
 * arrive one after another. The rules of play are tested by tapping cards, which has to wait until
 * the game is asking and its boxes are filled.
 */
#include "games/numbers/how_many_animals/how_many_animals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/app_modes.h"
#include "platform/base/random.h"
#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::how_many_animals {
namespace {

using Game = Challenge_MAT_NAT_1_Animals;
using Matrix = Challenge_MAT_NAT_1_Animals_In_Matrix;

TEST(HowManyAnimals, EveryLevelOfEveryModeHasItsRangeOnItsCards) {
  struct Case {
    bool normal;
    std::string_view image;
    TQMODE book;
    int first[4];
    int last[4];
    int cards[4];
  };
  // The arrays are indexed by level from 0: in the first row the second level runs from 5 to 9 on
  // four cards.
  const Case cases[] = {
      {true, "", TQMODE::None, {1, 5, 0, 0}, {5, 9, 9, 9}, {2, 4, 9, 9}},
      {false, "ui_logo_123", TQMODE::QFHD, {1, 1, 1, 1}, {5, 5, 5, 5}, {2, 4, 6, 6}},
      {false, "ui_logo_123", TQMODE::KVY1, {1, 3, 5, 1}, {3, 6, 10, 10}, {2, 4, 6, 6}},
      {false, "ui_logo_10_20", TQMODE::None, {1, 5, 5, 10}, {5, 10, 15, 20}, {2, 4, 6, 6}},
      {false, "ui_logo_other", TQMODE::None, {1, 1, 1, 1}, {5, 5, 5, 5}, {2, 4, 6, 6}},
  };
  for (const Case& c : cases) {
    const std::vector<AnimalLevel> levels = LevelsFor(c.normal, c.image, c.book);
    // The loop below indexes four levels, so a shorter list has to stop the test here.
    ASSERT_EQ(levels.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(levels[i].first, c.first[i]) << c.image << " level " << i;
      EXPECT_EQ(levels[i].last, c.last[i]) << c.image << " level " << i;
      EXPECT_EQ(levels[i].rows * levels[i].columns, c.cards[i]) << c.image << " level " << i;
      for (int seed = 1; seed <= 5; ++seed) {
        // Seeded once for a whole run of targets, so the draws differ from target to target and a
        // failing one comes back on the next run.
        Random::Seed(seed);
        for (int target = levels[i].first; target <= levels[i].last; ++target) {
          const std::vector<int> numbers =
              CardNumbers(target, levels[i].first, levels[i].last, c.cards[i]);
          ASSERT_EQ(static_cast<int>(numbers.size()), c.cards[i]);
          // The target stays unique even where numbers must repeat: with 1 to 5 on six cards, one
          // number appears twice, and it may not be the target.
          EXPECT_EQ(std::ranges::count(numbers, target), 1);
          // Both ends count, so 1 to 5 spans 5 and six cards show five different numbers, while 5
          // to 9 on four cards shows four.
          const int span = levels[i].last - levels[i].first + 1;
          // Every number of a short range is there before any repeats.
          EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(),
                    static_cast<size_t>(std::min(span, c.cards[i])));
          for (const int n : numbers) {
            EXPECT_GE(n, levels[i].first);
            EXPECT_LE(n, levels[i].last);
          }
        }
      }
    }
  }
}

TEST(HowManyAnimals, AGridHoldsAsManyAnimalsAsItsNumber) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_NAT_1_Animals");
  driver.Until([] { return static_cast<bool>(FindComponent<Matrix>()); }, "the grid");
  Matrix& matrix = *FindComponent<Matrix>();
  for (int n = 0; n <= 20; ++n) {
    if (matrix.matrix) matrix.matrix->Destroy();
    matrix.levelIndex = 3;
    matrix.GetBoxes(n);
    // The first animal comes at once, so the last is due after n - 1 intervals and this wait
    // outlasts it. The extra half second also gives zero animals a moment to settle.
    driver.Wait(Matrix::INTERVAL_OBJECT * n + 0.5f);
    // Zero still gets one box, which counts as filled though no animal stands in it. Waiting for
    // the filled boxes to reach numObjects therefore ends for zero as well.
    EXPECT_EQ(matrix.numObjects, std::max(n, 1));
    EXPECT_EQ(matrix.FilledBoxes(), std::max(n, 1)) << n;
    EXPECT_EQ(matrix.PlacedAnimals(), n) << n;
    EXPECT_EQ(static_cast<int>(matrix.boxes.size()), std::max(n, 1));
    EXPECT_LE(matrix.animalsSelected.size(), 3u);
  }
}

// The first animal comes at once and each next one half a second after the one before.
TEST(HowManyAnimals, TheAnimalsComeHalfASecondApart) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_NAT_1_Animals");
  driver.Until([] { return static_cast<bool>(FindComponent<Matrix>()); }, "the grid");
  Matrix& matrix = *FindComponent<Matrix>();
  if (matrix.matrix) matrix.matrix->Destroy();
  matrix.levelIndex = 3;
  matrix.GetBoxes(5);
  // Sampled a little after each arrival and a little before the next.
  for (int placed = 1; placed <= 5; ++placed) {
    // The waits of a round add up to the half second between arrivals. The samples fall at 0.05
    // and 0.35 for the first animal, then at 0.55 and 0.85 for the second, which is due at 0.5.
    driver.Wait(placed == 1 ? 0.05f : 0.1f);
    EXPECT_EQ(matrix.PlacedAnimals(), placed) << "just after the arrival of the " << placed;
    if (placed == 5) break;
    driver.Wait(0.3f);
    EXPECT_EQ(matrix.PlacedAnimals(), placed) << "just before the arrival of the " << placed + 1;
    driver.Wait(0.1f);
  }
}

// In the cubes' own mode a level takes four right answers in a row: a wrong one after three sets
// the level back, and it is passed only by four more.
TEST(HowManyAnimals, ALevelTakesFourRightAnswersInARow) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_NAT_1_Animals");
  ASSERT_TRUE(AppModes::IsNormalMode());
  const Game& game = *FindComponent<Game>();
  // Waits for a question with its grid complete, then taps the first card that is right or wrong
  // as asked.
  const auto answer = [&](bool right) {
    driver.Until(
        [&] { return game.IsAsking() && game.animals->FilledBoxes() >= game.animals->numObjects; },
        "a question", 30);
    const std::string number = std::to_string(game.numberCorrect);
    for (const Ref<Object>& card : game.cards->Dealt()) {
      // Passes over cards of the other kind: when a right answer is wanted all but the target's
      // card, when a wrong one is wanted the target's card itself.
      if ((card->name == number) != right) continue;
      driver.Tap(card);
      break;
    }
    // Lets the tap take effect, so that the next call does not find the question just answered
    // still asking.
    driver.Wait(0.2f);
  };
  for (int k = 0; k < 3; ++k)
    answer(true);
  answer(false);
  for (int k = 0; k < 3; ++k)
    answer(true);
  // Six right answers have been given by now, but no four in a row. Waiting for the next question
  // before reading the level gives a wrongly kept count the time to show itself as level 1.
  driver.Until([&] { return game.IsAsking(); }, "the fourth question after the wrong one", 30);
  EXPECT_EQ(game.CurrentLevel(), 0);
  answer(true);
  driver.Until([&] { return game.CurrentLevel() == 1; }, "the second level", 30);
}

TEST(HowManyAnimals, TouchedAnimalsCountOnFromOneAndStartAgainOnceAllAreCounted) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_NAT_1_Animals");
  driver.Until([] { return static_cast<bool>(FindComponent<Matrix>()); }, "the grid");
  Matrix& matrix = *FindComponent<Matrix>();
  if (matrix.matrix) matrix.matrix->Destroy();
  matrix.GetBoxes(3);
  // Three animals half a second apart are all in place well before this ends.
  driver.Wait(3);
  const auto counted = [&] {
    return std::ranges::count_if(matrix.boxesInMatrix,
                                 [](const Ref<NumberBoxCount>& box) { return box->counted; });
  };
  driver.Tap(matrix.boxes[1]);
  driver.Tap(matrix.boxes[1]);
  EXPECT_EQ(matrix.currentObjectTouched, 1) << "a counted animal says its number again";
  driver.Tap(matrix.boxes[0]);
  driver.Tap(matrix.boxes[2]);
  EXPECT_TRUE(matrix.completedCountObjects);
  EXPECT_EQ(counted(), 3);
  // The count is complete, so this tap clears the three marks before it counts: one box is marked
  // and the number is 1 again.
  driver.Tap(matrix.boxes[0]);
  EXPECT_EQ(matrix.currentObjectTouched, 1);
  EXPECT_EQ(counted(), 1);
  EXPECT_EQ(matrix.counterTouch, 2);
}

// Over a whole game, each question shows as many animals as the number it wants.
TEST(HowManyAnimals, EveryQuestionShowsTheAnimalsOfItsNumber) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_NAT_1_Animals", true);
  drive::EnterActivity(driver, "MAT_NAT_1_Animals");
  const drive::Move& move = drive::Player::For("MAT_NAT_1_Animals");
  Ref<Object> checkedGrid;
  int questions = 0;
  bool began = false;
  driver.Until(
      [&] {
        const Ref<Game> game = FindComponent<Game>();
        // The game is missing both before it starts and after it ends. The flag tells the two
        // apart, so the wait ends only on the second.
        if (!game) return began;
        began = true;
        const Matrix& matrix = *game->animals;
        // A grid is checked once all its boxes are filled, since a count taken while animals still
        // arrive would fall short. Comparing it with the grid checked last keeps repeated looks at
        // one question from counting as several.
        if (game->IsAsking() && matrix.FilledBoxes() == matrix.numObjects &&
            matrix.matrix != checkedGrid) {
          checkedGrid = matrix.matrix;
          ++questions;
          EXPECT_EQ(matrix.PlacedAnimals(), game->numberCorrect);
        }
        // The player moves on every look, also when there was nothing to check, and this is what
        // carries the game to its end.
        move(play);
        return false;
      },
      "the end of the game", 600);
  // Four right answers in a row on each of the four levels, and the mistakes between them.
  EXPECT_GE(questions, 16);
}

}  // namespace
}  // namespace brinko::how_many_animals

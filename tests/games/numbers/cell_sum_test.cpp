#include "games/numbers/cell_sum/cell_sum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::cell_sum {
namespace {

using Game = Challenge_MAT_NAT_1_Cells;

TEST(CellSum, TheCheckAddsWhatTheLargestCellsLackOfTheTarget) {
  struct Case {
    std::vector<int> cells;
    int target;
    int missing;
  };
  for (const Case& c : {Case{{4, 2, 2}, 7, 1}, Case{{3, 1, 1}, 5, 0}, Case{{}, 4, 4},
                        Case{{5}, 8, 3}, Case{{2, 3, 4}, 9, 0}, Case{{1, 1}, 2, 0}}) {
    EXPECT_EQ(MissingForTarget(c.cells, c.target), c.missing) << c.target;
  }
}

/// Wrong answers recorded on the card of that number.
int Misses(int target) {
  int misses = 0;
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    if (card.card_slug != fmt::format("UAC_CNPS{}", target)) continue;
    for (const auto& question : card.options)
      misses += question.attempts - question.success;
  }
  return misses;
}

/// As a drag of one onto the other leaves them.
void Join(Cells::CollisionDetector& dragged, Cells::CollisionDetector& onto) {
  dragged.object->SetLocalPosition(onto.object->LocalPosition());
  dragged.Touch(onto);
}

std::vector<int> Numbers(const Game& game) {
  std::vector<int> numbers;
  for (const auto& cell : game.LiveCells())
    numbers.push_back(cell->Number());
  return numbers;
}

// Each number asked comes as cells below it that add up to it, and as many spare units as the
// levels before.
TEST(CellSum, EveryNumberAskedComesAsCellsThatMakeIt) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_NAT_1_Cells", false);
  drive::EnterActivity(driver, "MAT_NAT_1_Cells");
  const drive::Move& move = drive::Player::For("MAT_NAT_1_Cells");
  std::vector<int> asked;
  bool began = false;
  driver.Until(
      [&] {
        const Ref<Game> game = FindComponent<Game>();
        if (!game) return began;
        began = true;
        if (game->IsAsking() &&
            (asked.empty() || asked.back() != game->targetValue ||
             static_cast<int>(asked.size()) <= game->levelId * 2 + game->opId - 1)) {
          if (static_cast<int>(asked.size()) == game->levelId * 2 + game->opId) {
            asked.push_back(game->targetValue);
            const std::vector<int> numbers = Numbers(*game);
            EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), 0),
                      game->targetValue + game->levelId);
            for (const int n : numbers) {
              EXPECT_GE(n, 1);
              EXPECT_LE(n, game->levelId + 1);
              EXPECT_LT(n, game->targetValue);
            }
          }
        }
        move(play);
        return false;
      },
      "the end of the game", 600);
  ASSERT_EQ(asked.size(), 8u);
  EXPECT_EQ(asked[0], 2);
  EXPECT_EQ(asked[1], 3);
  EXPECT_THAT((std::vector{asked[2], asked[3]}),
              testing::Each(testing::AllOf(testing::Ge(4), testing::Le(6))));
  EXPECT_NE(asked[2], asked[3]);
  EXPECT_THAT((std::vector{asked[4], asked[5]}), testing::UnorderedElementsAre(7, 8));
  EXPECT_THAT((std::vector{asked[6], asked[7]}), testing::UnorderedElementsAre(9, 10));
}

// The number made is recorded as right, and once more as a success alone.
TEST(CellSum, AMadeNumberIsRecordedRightTwice) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_NAT_1_Cells", false);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{"UAC_CNPS2", "2", 2, 2}));
}

// Beyond the number asked, the merged cell breaks apart and the number can still be made, and the
// level bar keeps the number made before.
TEST(CellSum, AMergeBeyondTheNumberIsWrongAndBreaksApartAndTheBarKeepsItsWins) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_NAT_1_Cells", false);
  drive::EnterActivity(driver, "MAT_NAT_1_Cells");
  const drive::Move& move = drive::Player::For("MAT_NAT_1_Cells");
  Game* game = nullptr;
  // Up to a number that comes with a spare cell, once the level has a number made.
  const auto wins = [&] {
    return FindComponent<LevelBarChallenge>()->infoLevels[game->levelId].wins;
  };
  driver.Until(
      [&] {
        game = FindComponent<Game>().Get();
        if (game && game->levelId >= 1 && game->IsAsking() && wins() == 1) return true;
        if (game) move(play);
        return false;
      },
      "the second number of the second level", 300);
  // Cells are joined below the number until two of them go beyond it.
  const auto pairWhere =
      [&](auto fits) -> std::pair<Cells::CollisionDetector*, Cells::CollisionDetector*> {
    for (const auto& x : game->LiveCells()) {
      for (const auto& y : game->LiveCells()) {
        if (x != y && fits(x->Number() + y->Number())) return {x.Get(), y.Get()};
      }
    }
    return {nullptr, nullptr};
  };
  auto [a, b] = pairWhere([&](int sum) { return sum > game->targetValue; });
  while (!a) {
    const auto [x, y] = pairWhere([&](int sum) { return sum < game->targetValue; });
    ASSERT_TRUE(x) << "no cells to join below " << game->targetValue;
    Join(*x, *y);
    driver.Wait(1.5f);
    std::tie(a, b) = pairWhere([&](int sum) { return sum > game->targetValue; });
  }
  const int misses = Misses(game->targetValue);
  Join(*a, *b);
  driver.Wait(1.5f);
  EXPECT_EQ(Misses(game->targetValue), misses + 1);
  EXPECT_EQ(wins(), 1);
  for (const int n : Numbers(*game))
    EXPECT_LE(n, game->targetValue);
  EXPECT_EQ(MissingForTarget(Numbers(*game), game->targetValue), 0);
}

}  // namespace
}  // namespace brinko::cell_sum

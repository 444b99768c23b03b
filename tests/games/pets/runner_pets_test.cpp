#include "games/pets/runner_pets/runner_pets.h"

#include <gmock/gmock.h>

#include "games/pets/runner_pets/runner_road.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_KIN_VIS_Runner_Pets_1;

// The rules are asked of the running game, as its road asks them.
Game& Running(drive::Play& play) {
  return const_cast<Game&>(play.Find<Game>());
}

TEST(RunnerPets, ObstaclesComeWithSpeedAndNeverStandInTheLaneOfTheCoins) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "KIN_VIS_Runner_Pets_1");
  drive::Play play(driver, "KIN_VIS_Runner_Pets_1", false);
  Game& game = Running(play);
  const std::pair<float, std::set<std::string>> bySpeed[] = {
      {10, {"prefabs/obstacles/fence", "prefabs/obstacles/rock_1"}},
      {10.5f, {"prefabs/obstacles/bin", "prefabs/obstacles/fence", "prefabs/obstacles/rock_1"}},
      {12.5f,
       {"prefabs/obstacles/bin", "prefabs/obstacles/fence", "prefabs/obstacles/fence-broken",
        "prefabs/obstacles/logs", "prefabs/obstacles/rock_1"}},
      {15,
       {"prefabs/obstacles/bike", "prefabs/obstacles/bin", "prefabs/obstacles/fence",
        "prefabs/obstacles/fence-broken", "prefabs/obstacles/logs", "prefabs/obstacles/rock_1"}},
  };
  const float speed = game.gameSpeed;
  for (const auto& [atSpeed, expected] : bySpeed) {
    game.gameSpeed = atSpeed;
    std::set<std::string> picked;
    for (int i = 0; i < 300; ++i)
      picked.insert(game.PickObstacle().go);
    EXPECT_EQ(picked, expected) << "at speed " << atSpeed;
  }
  game.gameSpeed = speed;
  for (float coinLane : game.xPositions) {
    for (int i = 0; i < 50; ++i)
      EXPECT_NE(game.GetEmptySpace(coinLane), coinLane);
  }
  // The coins come in runs of pieces in one lane, between gaps of three pieces or more.
  std::string pieces;
  float lane = 0;
  for (int i = 0; i < 400; ++i) {
    const bool coin = game.ShouldSpawnCoins();
    if (coin && pieces.ends_with('c')) EXPECT_EQ(game.xPosCoin, lane);
    lane = game.xPosCoin;
    pieces += coin ? 'c' : '.';
  }
  EXPECT_THAT(pieces, testing::Not(testing::HasSubstr("c.c")));
  EXPECT_THAT(pieces, testing::Not(testing::HasSubstr("c..c")));
  EXPECT_THAT(pieces, testing::HasSubstr("ccc"));
}

TEST(RunnerPets, ARunIsRightEachCoinASuccessAndRunningAgainWrongAndRightAgain) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "KIN_VIS_Runner_Pets_2");
  drive::Play clean(driver, "KIN_VIS_Runner_Pets_2", false);
  const Game& game = clean.Find<Game>();
  drive::PlayUntil(clean, [&] { return game.totalCoins >= 2; }, "two coins");
  // A coin is a success alone, but the log takes no more successes than attempts.
  const int right = 1 + game.totalCoins;
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{"UAC_RUNG", "finish_option", right, right}));
  // With mistakes, the player runs into the next obstacle, and then runs again.
  drive::Play mistaken(driver, "KIN_VIS_Runner_Pets_2", true);
  drive::PlayUntil(
      mistaken, [&] { return game.gameStatus == Game::gamestatus::GameOver; }, "a crash");
  const LoggedAnswer crashed = drive::LoggedAnswers().at(0);
  drive::PlayUntil(mistaken, [&] { return game.IsPlaying(); }, "the next run");
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{"UAC_RUNG", "finish_option", crashed.attempts + 2,
                                       crashed.successes + 1}));
  EXPECT_EQ(game.totalCoins, 0);
}

TEST(RunnerPets, AfterAGameOfSeveralLevelsTheRunStillEndsInTheResults) {
  drive::AppDriver driver;
  // Three levels, left in the middle of the first.
  drive::EnterActivity(driver, "MAT_VIS_Classify_By_Attributes_Size");
  driver.Wait(3);
  drive::ReturnToMain(driver);
  EXPECT_TRUE(drive::PlayActivity(driver, "KIN_VIS_Runner_Pets_1", false).succeeded);
}

}  // namespace
}  // namespace brinko::pets

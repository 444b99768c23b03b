#include <gtest/gtest.h>

#include "backend/rest_children.h"
#include "backend/rest_morvi.h"
#include "challenges/framework/challenge_controller.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/log_queue.h"
#include "platform/storage/files.h"
#include "tests/faults/damage.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

/// What the results showed.
struct Results {
  int coinsWon = 0;
  std::string intelligence;
  std::string child;
};

Results PlayToTheResults(AppDriver& driver) {
  Play play(driver, kFaultSlug, false);
  EnterActivity(driver, kFaultSlug);
  const ChallengeController& controller = ChallengeController::Instance();
  while (!controller.finishChallenge) {
    Player::For(kFaultSlug)(play);
    driver.Step(6);
  }
  driver.Until([&] { return controller.challengeFinished; }, "the results");
  driver.Wait(1);
  return {CoinsController::Instance().coinsWon, controller.challengeIntelligence,
          ChildrensController::ChildPlaying().id};
}

int CoinsOnServer(const std::string& child) {
  EXPECT_TRUE(Await(REST_Children::Instance().GET_GetChildren_UWR()).Ok());
  for (const Children& each : REST_Children::Instance().childrenParse) {
    if (each.id == child) return each.coins;
  }
  ADD_FAILURE() << "the server has no child " << child;
  return 0;
}

TEST(KilledOnTheResults, NeitherTheAttemptNorWhatItWonIsLost) {
  const TempFolder folder;
  Results results;
  {
    AppDriver driver({.dataFolder = folder.Path()});
    results = PlayToTheResults(driver);
    // The app ends here, as when it is killed: nobody leaves the results.
  }
  ASSERT_GT(results.coinsWon, 0);
  AppDriver driver({.dataFolder = folder.Path()});
  driver.UntilScene("Main");
  // The start's synchronisation sends what was queued.
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  ASSERT_TRUE(Await(REST_Morvi::Instance().GET_Scores_UWR(results.child)).Ok());
  EXPECT_EQ(Count(REST_Morvi::Instance().childMorviScores), 1);
  EXPECT_EQ(CoinsOnServer(results.child), results.coinsWon);

  IntelligenceData progress = ChildFiles::ReadIntelligenceData(results.intelligence, results.child);
  const ChallengeData* played = progress.GetChallengeData(kFaultSlug);
  ASSERT_TRUE(played);
  EXPECT_TRUE(played->playedFirtsTime);
  EXPECT_GT(played->progressChallenge, 0);
  EXPECT_GT(progress.timePlayed, 0);
  EXPECT_TRUE(FileExists(ChildFiles::GetPathFile("cards_", results.child).value()));
}

TEST(LeavingTheResults, KeepsWhatTheAttemptWonOnce) {
  AppDriver driver;
  const int before = CoinsOnServer(ChildrensController::ChildPlaying().id);
  const Results results = PlayToTheResults(driver);
  const auto timePlayed = [&] {
    return ChildFiles::ReadIntelligenceData(results.intelligence, results.child).timePlayed;
  };
  const int shown = timePlayed();
  EXPECT_GT(shown, 0);

  driver.Tap("ButtonExit");
  driver.UntilScene("Main");
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  EXPECT_EQ(timePlayed(), shown);
  EXPECT_EQ(CoinsOnServer(results.child), before + results.coinsWon);
}

}  // namespace
}  // namespace brinko::drive

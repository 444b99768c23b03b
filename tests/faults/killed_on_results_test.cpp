#include <gtest/gtest.h>

#include "backend/rest_morvi.h"
#include "challenges/framework/challenge_controller.h"
#include "core/childrens_controller.h"
#include "core/log_queue.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

const std::string kSlug = "LIN_VIS_Dobble_1";

TEST(KilledOnTheResults, TheFinishedAttemptIsNotLost) {
  const TempFolder folder;
  {
    AppDriver driver({.dataFolder = folder.Path()});
    Play play(driver, kSlug, false);
    EnterActivity(driver, kSlug);
    const ChallengeController& controller = ChallengeController::Instance();
    while (!controller.finishChallenge) {
      Player::For(kSlug)(play);
      driver.Step(6);
    }
    driver.Until([&] { return controller.challengeFinished; }, "the results");
    driver.Wait(1);
    // The app ends here, as when it is killed: nobody leaves the results.
  }
  AppDriver driver({.dataFolder = folder.Path()});
  driver.UntilScene("Main");
  // The start's synchronisation sends it.
  EXPECT_TRUE(LogQueue::Instance().logs.challengesPlayedLogs.empty());
  ASSERT_TRUE(
      Await(REST_Morvi::Instance().GET_Scores_UWR(ChildrensController::ChildPlaying().id)).Ok());
  EXPECT_EQ(Count(REST_Morvi::Instance().childMorviScores), 1);
}

}  // namespace
}  // namespace brinko::drive

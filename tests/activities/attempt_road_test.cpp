/*
 * Plays one activity through the driven app and follows its result to the child's files and to the
 * server. The second test cuts the network during the play and expects the result to wait in the
 * log queue until the app starts again.
 */
#include <gtest/gtest.h>

#include "backend/rest_intelligences.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/log_queue.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "tests/support/await.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

const std::string kSlug = "LIN_VIS_Identify_Article_1";

// Asks the server afresh, then sums the list that the request leaves in the shared client. A
// failed request is reported by EXPECT_TRUE and the sum still returned, as the ASSERT macros
// cannot be used in a function that returns a value.
float ScoreOnServer(const std::string& childId) {
  REST_Intelligences& client = REST_Intelligences::Instance();
  EXPECT_TRUE(Await(client.GET_CurrentIntelligence_UWR(childId)).Ok());
  float sum = 0;
  for (const InteAux& intelligence : client.childInteObtained) {
    sum += intelligence.score;
  }
  return sum;
}

TEST(AttemptRoad, APlayedGameIsInTheChildsFilesAndOnTheServer) {
  AppDriver driver;
  ASSERT_TRUE(PlayActivity(driver, kSlug, true).succeeded);
  const std::string child = ChildrensController::ChildPlaying().id;

  EXPECT_TRUE(Contains(ReadTextFile(ChildFiles::GetPathFile("cards_", child).value()).value(),
                       "UAC_IDA1UNAS"));
  IntelligenceData record = ChildFiles::ReadIntelligenceData("LIN", child);
  // Asserted, not expected, because the next line dereferences it.
  ASSERT_NE(record.GetChallengeData(kSlug), nullptr);
  EXPECT_GT(record.GetChallengeData(kSlug)->progressChallenge, 0);
  EXPECT_GT(ScoreOnServer(child), 0);
}

TEST(AttemptRoad, AGamePlayedOfflineArrivesAtTheNextStart) {
  AppDriver driver;
  // Its bundles come while there is a network.
  ASSERT_TRUE(Monkey(driver, kSlug, 0).succeeded);
  const std::string child = ChildrensController::ChildPlaying().id;

  Http::SetOnline(false);
  const RunReport report = PlayActivity(driver, kSlug, false);
  ASSERT_TRUE(report.succeeded) << report.json.Dump();
  EXPECT_TRUE(LogQueue::HaveLogs());
  Http::SetOnline(true);
  // The network is back on for this query. A sum of 0 shows that nothing has arrived yet, so the
  // score found after the relaunch must come from the queued play.
  EXPECT_EQ(ScoreOnServer(child), 0);

  driver.Relaunch();
  driver.UntilScene("Main");
  EXPECT_FALSE(LogQueue::HaveLogs());
  EXPECT_GT(ScoreOnServer(child), 0);
}

}  // namespace
}  // namespace brinko::drive

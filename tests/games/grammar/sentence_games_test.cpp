/*
 * Plays five activities to the end with mistakes and checks that each succeeds while its report
 * counts no right and no wrong answers.
 */
#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

class RecordingNothing : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(SentenceGames, RecordingNothing,
                         testing::Values("LIN_VIS_Article_Definite_Indefinite",
                                         "LIN_VIS_Apply_Plural_Words_3",
                                         "LIN_VIS_Identify_Verb_Time",
                                         "LIN_VIS_Identify_Subject_Predicate",
                                         "LIN_VIS_Identify_Conjunctions"));

TEST_P(RecordingNothing, AWholePlayWithMistakesRecordsNoAnswer) {
  drive::AppDriver driver;
  const drive::RunReport report = drive::PlayActivity(driver, GetParam(), true);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  // The -1 fallback makes a report that lacks the field fail, where a fallback of 0 would pass
  // unnoticed.
  EXPECT_EQ(report.json["right"].AsInt(-1), 0);
  EXPECT_EQ(report.json["wrong"].AsInt(-1), 0);
}

}  // namespace
}  // namespace brinko

/*
 * Makes one miss and one right answer, and checks that the second is logged under the first one's
 * word with "_tiny" added.
 */
#include "games/grammar/diminutives/diminutives.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;

TEST(SentenceGames, ADiminutiveIsRecordedUnderTheDraggedWord) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Diminutive_Words_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // Has to stop the test here, since both entries are indexed below.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].successes, 0);
  EXPECT_THAT(diminutives::Objects(), testing::Contains(answers[0].question));
  EXPECT_EQ(answers[1], (LoggedAnswer{"UAC_IDW1", answers[0].question + "_tiny", 1, 1}));
}

}  // namespace
}  // namespace brinko

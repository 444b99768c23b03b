/*
 * Answers one cognate wrongly and then rightly, and checks that the log holds the distractor first
 * and the word's own id second.
 */
#include "games/grammar/cognates/cognates.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(Cognates, OnlyTheSecondTapAnswersAndUnderTheBoxsWord) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Apply_Cognates_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // Taken after the answers, so the game must still be on the word just answered.
  const cognates::WordCognate& word =
      play.Find<cognates::Challenge_LIN_VIS_Apply_Cognates_1>().current;
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_APCOG1", word.distractor, 1, 0},
                                   LoggedAnswer{"UAC_APCOG1", word.id, 1, 1}));
}

}  // namespace
}  // namespace brinko

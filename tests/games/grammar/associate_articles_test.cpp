/*
 * Answers one article question wrongly and then rightly, and checks that both answers are logged
 * on the same card, each under its own article.
 */
#include "games/grammar/articles/associate_articles.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::UnorderedElementsAre;

TEST(SentenceGames, EitherArticleIsRecordedUnderItself) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Associate_Articles_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // Read after the answers, while the question is still current; if it is "la", the miss must
  // stand under "el".
  const std::string right =
      play.Find<articles::Challenge_LIN_VIS_Associate_Articles_1>().current.correct;
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_LCEO1", right == "el" ? "la" : "el", 1, 0},
                                   LoggedAnswer{"UAC_LCEO1", right, 1, 1}));
}

}  // namespace
}  // namespace brinko

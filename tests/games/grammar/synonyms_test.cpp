/*
 * Checks that a miss and a hit on one synonym question share a single logged row.
 */
#include "games/grammar/synonyms/synonyms.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(SentenceGames, AWrongSynonymGoesOnTheQuestionThatWasAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identifies_Synonyms_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<synonyms::Challenge_LIN_VIS_Identifies_Synonyms_1>();
  // Two attempts with one success stand under the name of the parent of synonymWord's object, not
  // under the option touched.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_ISYN1",
                                                game.synonymWord->object->Parent()->name, 2, 1}));
}

}  // namespace
}  // namespace brinko

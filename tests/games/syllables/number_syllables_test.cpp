/*
 * Plays the game of pots through a wrong and a right answer, then drags a word into the pot of its
 * own syllable count while another count is asked.
 */
#include "games/syllables/number_syllables/number_syllables.h"

#include <gmock/gmock.h>

#include "challenges/framework/answers.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST_F(SyllableGames, AWordIsWrongInItsOwnPotUnlessThatNumberIsAsked) {
  const auto& game =
      AnswerOnce<number_syllables::Challenge_LIN_VIS_Recognize_Words_Number_Syllables_1>(
          "LIN_VIS_Recognize_Words_Number_Syllables_1");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RWNS1", game.target, 2, 1}));

  UntilNextTurn(game);
  driver.Wait(1);
  // Read just before the drag, so the earlier wrong answer stays out of the difference. The drag
  // must add exactly one attempt and leave the turn open.
  const int mistakes = Answers::Instance().moduleAttempt;
  driver.Drag(game.pills->Find("sailboat"), game.pots->Dealt().back());
  EXPECT_EQ(game.pots->Dealt().back()->Get<SyllableBucket>()->value, 3);
  EXPECT_EQ(Answers::Instance().moduleAttempt, mistakes + 1);
  EXPECT_TRUE(game.IsAsking());
}

}  // namespace
}  // namespace brinko

/*
 * Covers the two games about words with the same ending: what each logs for a wrong and a right
 * answer, and how the second one helps after repeated mistakes.
 */
#include <gmock/gmock.h>

#include "challenges/framework/answers.h"
#include "games/syllables/same_final/same_final_1.h"
#include "games/syllables/same_final/same_final_2.h"
#include "platform/audio/audio_source.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(SyllableGames, ToviRepeatsItsWordWithoutScoringAndMistakesCostNothing) {
  const auto& game = AnswerOnce<same_final_1::Challenge_LIN_VIS_Same_Final_Syllable_1>(
      "LIN_VIS_Same_Final_Syllable_1");
  // AnswerOnce answers wrongly first, yet the entry shows one attempt and one success: the mistake
  // is not counted.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RPTMS1",
                                                game.currentSayAndResponse.wordResponse.id, 1, 1}));

  UntilNextTurn(game);
  driver.Tap("Tovi");
  driver.Wait(0.3f);
  EXPECT_TRUE(game.tovi->audioTovi->IsPlaying() && game.tovi->animating);
  // Still the one success from AnswerOnce, so the tap on Tovi added none.
  EXPECT_EQ(Answers::Instance().moduleSuccess, 1);
}

TEST_F(SyllableGames, EveryThirdMistakeChangesThePairAtFirstAndLaterPointsAtTheAnswer) {
  const auto& game = AnswerOnce<same_final_2::Challenge_LIN_VIS_Same_Final_Syllable_2>(
      "LIN_VIS_Same_Final_Syllable_2");
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_SFS2", game.current.swdistractors[0], 1, 0},
                                   LoggedAnswer{"UAC_SFS2", game.current.swb, 1, 1}));
  // Waits for the turn once and then taps, looking up an open card anew for each tap.
  const auto touch = [&](bool right, int times) {
    UntilNextTurn(game);
    while (times-- > 0)
      driver.Tap(OpenCard(right)->object);
  };

  UntilNextTurn(game);
  const std::string skipped = game.current.swa;
  // With the mistake made in AnswerOnce these two make three, which changes the pair while the
  // level stays at 0.
  touch(false, 2);
  UntilNextTurn(game);
  EXPECT_NE(game.current.swa, skipped);
  EXPECT_EQ(game.CurrentLevel(), 0);

  touch(true, 1);
  // After a right answer, two mistakes leave the arrow hidden and the third one shows it.
  touch(false, 2);
  const Ref<Object> arrow = OpenCard(true)->object->Find("Arrow");
  EXPECT_FALSE(arrow->IsActive());
  touch(false, 1);
  EXPECT_TRUE(arrow->IsActive());
}

}  // namespace
}  // namespace brinko

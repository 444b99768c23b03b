/*
 * Checks the game of words with nn, which is played in Spanish whatever the app's language. Two
 * tests cover the two ways the language comes back, by leaving the game early and by finishing it,
 * and the third covers the records.
 */
#include "games/reading/read_words_nn/read_words_nn.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_session.h"
#include "core/language.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_nn {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_1;

class ReadWordsNn : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Read_Words_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadWordsNn, testing::Values("ES", "EN", "PT"));

TEST_P(ReadWordsNn, PlaysInSpanishWhereEachWordIsTheOneCardWithAnNAndGivesTheLanguageBack) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_1");
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  for (const kit::WordRound& round : Rounds()) {
    // The first option is the right one, and it is the sole right one of its round.
    EXPECT_THAT(round.right, ElementsAre(round.options[0])) << round.label;
  }
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), GetParam());
}

TEST_P(ReadWordsNn, TheResultsAfterTheLastLevelAreInTheAppsLanguage) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_1");
  drive::PlayUntil(
      play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the last level");
  // No return to the main screen comes before this check: finishing the last level must itself
  // restore the language.
  EXPECT_EQ(Language::Code(), GetParam());
}

TEST_P(ReadWordsNn, EachTouchIsRecordedUnderTheWordOfTheTouchedCard) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  // The wrong and the right touch give two records here, each with its own card's word, so the
  // first has no success and the second has 1 attempt and 1 success.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], (LoggedAnswer{"UAC_REWNN1", game.current, 1, 1}));
  EXPECT_EQ(answers[0].card, "UAC_REWNN1");
  EXPECT_NE(answers[0].question, game.current);
  EXPECT_EQ(answers[0].successes, 0);
}

}  // namespace
}  // namespace brinko::read_words_nn

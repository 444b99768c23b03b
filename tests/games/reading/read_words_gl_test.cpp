/*
 * Checks the game in which one of two words is dragged to the picture it names. The word pairs are
 * tested as data, an answered question is tested for its record and the state of its board, and a
 * drag that ends in the wrong place is tested for leaving no trace.
 */
#include "games/reading/read_words_gl/read_words_gl.h"

#include <gmock/gmock.h>

#include "challenges/kit/dealer.h"
#include "core/language.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_gl {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_GL_1;

class ReadWordsGl : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Read_Words_GL_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadWordsGl, testing::Values("ES", "EN", "PT"));

TEST_P(ReadWordsGl, EachPictureIsNamedByOneOfItsTwoWordsWhichHasGl) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_GL_1");
  for (const WordGL& row : Words()) {
    SCOPED_TRACE(row.correct);
    EXPECT_THAT(row.words, testing::Contains(row.correct));
    // Together with the check above, this leaves exactly one right word in each pair.
    EXPECT_NE(row.words[0], row.words[1]);
    EXPECT_TRUE(Game::Name(row.correct).Contains("gl"));
  }
}

TEST_P(ReadWordsGl, AnswersAreRecordedUnderOneQuestionAndTheBoardLocksAtTheRightOne) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RWGL1", "UNIQUE_OPT", 2, 1}));
  // The other word is still there, but takes nothing until the next picture.
  EXPECT_EQ(game.pills->Dealt().size(), 1u);
  EXPECT_FALSE(game.IsAsking());
  EXPECT_TRUE(game.response->IsActive());
  drive::ReturnToMain(driver);
  // The app's own language must be in force again once the game is left.
  EXPECT_EQ(Language::Code(), GetParam());
}

TEST_P(ReadWordsGl, AWordLetGoOverTheOtherWordAndNotThePictureCountsForNothing) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_GL_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  const std::vector<Ref<Object>> pills = game.pills->Dealt();
  ASSERT_EQ(pills.size(), 2u);
  // The drop lands on the other pill and not on the picture, so it must not count even as a wrong
  // answer.
  driver.Drag(pills[0], pills[1]);
  // A full second passes first, so that a record written a little late would still be noticed.
  driver.Wait(1);
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
  EXPECT_TRUE(game.IsAsking());
}

}  // namespace
}  // namespace brinko::read_words_gl

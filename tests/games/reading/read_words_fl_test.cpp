/*
 * Checks the game that asks for the word with fl that names a picture, first over all its question
 * data and then by answering one question in the running app.
 */
#include "games/reading/read_words_fl/read_words_fl.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_fl {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_Fl_1;

TEST(ReadWordsFl, EachRightWordIsTheNameOfItsPictureWithFlAndNoOtherWordIsIt) {
  const drive::AppDriver driver;
  int asked = 0;
  for (const LevelDef& level : LevelDefs()) {
    // A level cannot ask more questions than its set holds.
    EXPECT_LE(level.questionsCount, static_cast<int>(level.questionSet.size()));
    asked += level.questionsCount;
    for (const Question& question : level.questionSet) {
      SCOPED_TRACE(question.audioId);
      ASSERT_LE(question.words.size(), static_cast<size_t>(Game::kCards));
      // The right word stands first in the list. As the words are also all different, no other one
      // can name the picture.
      EXPECT_EQ(Text(question.words[0]), Game::Name(question.audioId));
      EXPECT_TRUE(Text(question.words[0]).Contains("fl"));
      EXPECT_EQ(std::set(question.words.begin(), question.words.end()).size(),
                question.words.size());
    }
  }
  EXPECT_EQ(asked, 9);
}

TEST(ReadWordsFl, AWrongTouchIsRecordedUnderThePicturesWordAndTheBoardLocksAtTheRightOne) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Read_Words_Fl_1", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  // The wrong touch goes into the same record as the right one, under the picture's id.
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_RWFL1", std::string(game.current.audioId), 2, 1}));
  EXPECT_FALSE(game.IsAsking());
}

}  // namespace
}  // namespace brinko::read_words_fl

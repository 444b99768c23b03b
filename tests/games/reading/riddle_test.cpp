/*
 * Checks the riddle game in three languages, first that the text, sounds and pictures of each
 * riddle can be found, then by playing it. The playing test answers one riddle with a mistake to
 * see its record, and goes on from there to the end to see where the answer's card is placed.
 */
#include "games/reading/riddle/riddle.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_session.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::riddle {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Riddle_1;

class RiddleIn : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Riddle_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, RiddleIn, testing::Values("ES", "EN", "PT"));

TEST_P(RiddleIn, EveryRiddleAndEveryPictureIsThere) {
  drive::EnterActivity(driver, "LIN_VIS_Riddle_1");
  const VFS pictures = kit::PictureLookup();
  const VFS sounds = kit::SoundLookup();
  for (const Riddle& riddle : Riddles()) {
    SCOPED_TRACE(riddle.questionId);
    EXPECT_TRUE(Texts::Find(TextTable::Activities, riddle.Key()));
    EXPECT_TRUE(sounds.Get<AudioClip>(riddle.Key()));
    // The options hold just the wrong choices. The answer is the question's own id, so it is added
    // to the list below to have its picture and clip checked too.
    EXPECT_THAT(riddle.options, testing::Not(testing::Contains(riddle.questionId)));
    std::vector<std::string_view> ids = riddle.options;
    ids.push_back(riddle.questionId);
    for (std::string_view id : ids) {
      EXPECT_TRUE(pictures.Get<Sprite>(fmt::format("{}_1", id))) << id;
      EXPECT_TRUE(sounds.Get<AudioClip>(id)) << id;
    }
  }
}

TEST_P(RiddleIn, AWrongTouchIsRecordedUnderTheAnswerAndTheAnswerIsNotAlwaysSecond) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_CTARD1", std::string(game.current.questionId), 2, 1}));
  // The first riddle is no longer asking here, so the counting below starts with the second.
  EXPECT_FALSE(game.IsAsking());
  int answerFirst = 0;
  int boards = 0;
  std::string_view seen;
  drive::PlayUntil(
      play,
      [&] {
        if (game.IsAsking() && game.current.questionId != seen) {
          seen = game.current.questionId;
          ++boards;
          // A right first card adds 1 and a wrong one adds 0.
          answerFirst += game.cards->Cards()[0]->IsCorrect();
        }
        return kit::BaseGame::Controller().finishChallenge;
      },
      "the last level");
  EXPECT_GE(boards, 5);
  // With 5 boards, 1 to 4 of them must have the answer first; 0 or 5 would give its place away.
  EXPECT_GT(answerFirst, 0);
  EXPECT_LT(answerFirst, boards);
}

}  // namespace
}  // namespace brinko::riddle

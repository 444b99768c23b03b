/*
 * Checks that the two words of each row read differently, then plays a miss and a right answer to
 * see what is logged and that the picture changes in between.
 */
#include "games/grammar/read_select/read_select.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::Contains;

TEST(ReadSelect, EveryRowOffersTwoDifferentWords) {
  const drive::AppDriver driver;
  for (const read_select::WordObject& word : read_select::Words()) {
    EXPECT_NE(Texts::GetTextNameCharacter(word.options[0]),
              Texts::GetTextNameCharacter(word.options[1]));
  }
}

TEST(ReadSelect, AMissIsRecordedUnderTheTappedWordAndBringsAnotherPicture) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_KIN_Read_Understand_Select_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<read_select::Challenge_LIN_KIN_Read_Understand_Select_1>();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].successes, 0);
  EXPECT_EQ(answers[1], (LoggedAnswer{"UAC_REUSE1", game.current, 1, 1}));
  // Kept in a local so that the iterator from find stays valid while its options are read.
  const std::vector<read_select::WordObject> words = read_select::Words();
  // The missed word is not among the current picture's options, so it must have been tapped on an
  // earlier picture.
  EXPECT_THAT(std::ranges::find(words, game.current, &read_select::WordObject::id)->options,
              testing::Not(Contains(answers[0].question)));
}

}  // namespace
}  // namespace brinko

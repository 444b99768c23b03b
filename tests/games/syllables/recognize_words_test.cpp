/*
 * Plays a board with two right cards and checks that the second one closes the turn for good.
 */
#include "games/syllables/recognize_words/recognize_words.h"

#include <gmock/gmock.h>

#include "challenges/framework/ui_companion_message.h"
#include "platform/ui/label.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST_F(SyllableGames, ATurnOfTwoRightCardsEndsWithTheSecondAndIsNotAskedAgain) {
  const auto& game =
      AnswerOnce<recognize_words::Challenge_LIN_VIS_Recognize_Words_1>("LIN_VIS_Recognize_Words_5");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RECW5GA", game.correctOption, 2, 1}));
  EXPECT_TRUE(game.IsAsking());

  // The object is kept because both taps must hit the same card, and OpenCard passes over cards
  // that are done.
  const Ref<Object> second = OpenCard(true)->object;
  driver.Tap(second);
  EXPECT_EQ(game.wordBox->Find("Text")->Get<Label>()->text, "GA");
  driver.Tap(second);
  EXPECT_FALSE(game.IsAsking());
  // False here means that five seconds went by without a companion message.
  EXPECT_FALSE(driver.WaitFor([] { return UICompanionMessage::Instance().IsDisplayed(); }, 5));
}

}  // namespace
}  // namespace brinko

/*
 * Tests the dealing of a round through PrepareOptionsToPlay and ButtonsFor, then the answers
 * logged by a driven game. The lost colours are drawn first and handed to ButtonsFor, which must
 * offer all of them among its buttons.
 */
#include "games/music/chromatic_circle/chromatic_circle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/base/strings.h"
#include "tools/drive/play/player.h"

namespace brinko::chromatic_circle {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_VIS_KIN_Chromatic_Circle_1;

TEST(ChromaticCircle, ARoundDealsItsLostColoursAndOthersStillInTheCircle) {
  ASSERT_EQ(Colors().size(), 8u);
  for (int draw = 0; draw < 30; ++draw) {
    for (int level = 0; level < 4; ++level) {
      const std::vector<DroppingColor> lost = PrepareOptionsToPlay(level);
      ASSERT_EQ(Count(lost), Game::lostColorsByLevel[level]);
      const std::vector<DroppingColor> buttons = ButtonsFor(level, lost);
      ASSERT_EQ(Count(buttons), Game::buttonsByLevel[level]);
      std::set<std::string> ids;
      for (const DroppingColor& button : buttons)
        ids.insert(button.colorId);
      // A set drops repeats, so equal counts mean no colour is offered on two buttons.
      EXPECT_EQ(Count(ids), Count(buttons));
      for (const DroppingColor& color : lost)
        EXPECT_EQ(ids.count(color.colorId), 1u);
    }
  }
}

// A miss counts under the slot it was dropped on, on the game's one card.
TEST(ChromaticCircle, AMissCountsUnderTheSlotThatReceivedIt) {
  drive::AppDriver driver;
  drive::Play play(driver, "VIS_KIN_Chromatic_Circle_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  ASSERT_EQ(answers.size(), 2u);
  // Questions are logged in lower case, so the slot's object name is lowered before comparing. The
  // miss goes under this slot, while the hit after it goes under the id of the first colour to
  // play.
  const std::string first = AsciiLower(game.colorsDropSpace[0]->object->name);
  EXPECT_EQ(answers[0], (LoggedAnswer{"UAC_CHCIRC", first, 1, 0}));
  EXPECT_EQ(answers[1].card, "UAC_CHCIRC");
  EXPECT_EQ(answers[1].question, AsciiLower(game.optionsToPlay[0].colorId));
  EXPECT_EQ(answers[1].successes, 1);
}

}  // namespace
}  // namespace brinko::chromatic_circle

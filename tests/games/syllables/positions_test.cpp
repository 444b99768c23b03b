/*
 * Plays the syllable position game as a child would and compares the log, the cards, the tiles and
 * the companion's message. The fixture's AnswerOnce gives the wrong and then the right answer,
 * while the board test enters the activity itself to watch the time before the first turn.
 */
#include "games/syllables/positions/positions.h"

#include <gmock/gmock.h>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/framework/ui_companion_message.h"
#include "platform/ui/canvas_group.h"
#include "tests/games/syllables/syllable_games.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST_F(SyllableGames, ThePositionGameRecordsBothAnswersUnderTheAskedWord) {
  const auto& game = AnswerOnce<syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1>(
      "LIN_VIS_Medial_Syllable_2");
  // Both answers fall under the asked word, so they merge into one entry: 2 attempts, 1 of them
  // right.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RSMP2", game.currentWord.idNormalized, 2, 1}));
}

TEST_F(SyllableGames, ThePositionBoardWritesTheSyllableAsTheWormShowsItAndLooksReadyWhenItIs) {
  using Game = syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1;
  drive::EnterActivity(driver, "LIN_VIS_Initial_Syllable_1");
  // The plate is waited for as well as the game, because the next steps read its tiles through a
  // plain reference.
  driver.Until([] { return FindComponent<Game>() && FindComponent<Game>()->plate; }, "the game");
  const Game& game = *FindComponent<Game>();
  driver.Until([&] { return !game.plate->Tiles().empty(); }, "the syllable");
  const Ref<CanvasGroup> cards = game.cards->object->Get<CanvasGroup>();
  // Shown, named one by one, and not yet to be touched.
  driver.Wait(2.5f);
  // The dimmed look is only meaningful before the turn opens, so the test stops if the game is
  // already asking.
  ASSERT_FALSE(game.IsAsking());
  EXPECT_LT(cards->alpha, 0.6f) << "the cards look ready before they are";
  UntilNextTurn(game);
  driver.Wait(0.3f);
  EXPECT_EQ(cards->alpha, 1);
  std::string tiles;
  for (const Ref<Count_Syllables_Letter>& tile : game.plate->Tiles())
    tiles += drive::TextOf(*tile->object);
  // The leading space makes the tiles match a whole word: tiles spelling "la" fit a message ending
  // in " la." but not one ending in "bla.".
  EXPECT_THAT(UICompanionMessage::Instance().textMessage->text.Utf8(),
              testing::EndsWith(" " + tiles + "."));
}

TEST_F(SyllableGames, ThePartnerBookShowsTheCompanionInPlaceOfTheWorm) {
  drive::EnterActivityFromPage(driver, TQMODE::VKT45, "marker_zuq1_28_initial_syllable_1",
                               "LIN_VIS_Initial_Syllable_1");
  const auto& game = AnswerOnce<syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1>(
      "LIN_VIS_Initial_Syllable_1");
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_RSIPC1", game.currentWord.idNormalized, 2, 1}));
  EXPECT_FALSE(game.wormObject->object->IsActive());
  const Ref<Companion_In_Canvas> companion = FindComponent<Companion_In_Canvas>();
  // Stops the test when no companion is found, since the next line reads through it.
  ASSERT_TRUE(companion);
  EXPECT_TRUE(companion->object->IsActive());
}

}  // namespace
}  // namespace brinko

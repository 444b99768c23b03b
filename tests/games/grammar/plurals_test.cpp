/*
 * Checks how a partly typed plural is shown in its phrase, then types a wrong and a right plural
 * in a running game to see when the input empties.
 */
#include "games/grammar/plurals/plurals.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

TEST(SentenceGames, APluralPhraseHasOneGapForItsAnswer) {
  const drive::AppDriver driver;
  const plurals::SPPhraseCompletion trees{"tree", "trees", "", "the-trees-gives-me-shade"};
  // "ár" is typed, so five underscores remain for the seven letters of "árboles".
  EXPECT_EQ(trees.GetTextToComplete("ár"), "Los ár_____ me dan sombra.");
}

TEST(SentenceGames, ATypedPluralIsClearedForTheNextPhraseAndAWrongOneAtOnce) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Apply_Plural_Words_3");
  drive::Play play(driver, "LIN_VIS_Apply_Plural_Words_3", false);
  const auto& game = play.Find<plurals::Challenge_LIN_VIS_Apply_Plural_Words_3>();
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        // Moves stop once level 2 is reached, so its first phrase is still unanswered when the
        // wait ends.
        if (game.CurrentLevel() < 2) {
          move(play);
          driver.Step(6);
        }
        return game.CurrentLevel() == 2 && game.IsAsking();
      },
      "the phrases");
  const Text first = game.current.GetPluralWord();
  driver.Tap(game.pluralCard);
  // Reversed, the word has the right length but the wrong letters.
  driver.Type(first.Reversed());
  EXPECT_EQ(game.uiInput->GetText(), "");
  EXPECT_TRUE(game.IsAsking());
  driver.Type(first);
  // Waits for a different plural as well, since asking alone could still mean the old phrase.
  driver.Until([&] { return game.IsAsking() && game.current.GetPluralWord() != first; },
               "the next phrase");
  EXPECT_EQ(game.uiInput->GetText(), "");
  EXPECT_EQ(game.pluralCard->FindDeep("Text")->Get<Label>()->text,
            game.current.GetTextToComplete());
}

}  // namespace
}  // namespace brinko

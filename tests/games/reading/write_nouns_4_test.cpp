/*
 * Checks that the nouns can be typed and crossed, then plays the crossword on its screen keyboard.
 * The played tests choose a word by tapping its highlight, take its letters from the engine's
 * entry and tap the matching keys. One index names a word in the engine's entries, its solved
 * state and the highlights alike, and the base word has the last index. The layout tests measure
 * the grid, the clue panel, the keys and the help against each other.
 */
#include "games/reading/write_nouns_4/write_nouns_4.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "content/vfs.h"
#include "core/texts.h"
#include "games/reading/crossword/crossword_engine.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"
#include "theme/place.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::write_nouns_4 {
namespace {

TEST(WriteNouns4, EveryNounCanBeTypedOnTheKeysAndCrossesABaseWordWhereverItSharesALetter) {
  const drive::AppDriver driver;
  std::vector<Text> bases;
  std::vector<Text> crossing;
  for (const Noun& noun : Nouns()) {
    // Lower case on both sides, so that the letters of base and crossing words can be matched
    // below.
    const Text answer = kit::WordGame::Name(noun.id).ToLower();
    SCOPED_TRACE(answer.Utf8());
    EXPECT_FALSE(ScreenKeyboard::KeysFor(answer).empty()) << "every letter has its key";
    EXPECT_FALSE(Texts::GetTextActivities(ClueKey(noun.id)).IsEmpty());
    (noun.base ? bases : crossing).push_back(answer);
  }
  for (const Text& base : bases) {
    for (const Text& letter : base.Characters()) {
      int candidates = 0;
      for (const Text& word : crossing) {
        // Only the first place of the letter is looked at, even when the word holds it twice.
        const int at = word.IndexOf(letter);
        if (at < 0) continue;
        ++candidates;
        // A word that shares the letter and does not fit would be used up for nothing.
        EXPECT_LE(at, 4) << word.Utf8() << " at " << letter.Utf8();
        // From the shared letter on, itself included, a word may take 4 cells, and up to 4 more
        // before it. Eight letters crossing at index 4 fit, as 8 - 4 = 4; crossing at index 3 they
        // would need 5 and fail.
        EXPECT_LE(word.Length() - at, 4) << word.Utf8() << " at " << letter.Utf8();
      }
      // Each letter of a base word needs at least one word to cross it, or that letter could never
      // be used for a crossing.
      EXPECT_GT(candidates, 0) << base.Utf8() << " has no word across its " << letter.Utf8();
    }
  }
}

TEST(WriteNouns4, TheCluePanelSaysWhatToDoUntilAWordIsChosenAndAgainOnceItIsSolved) {
  // On the phone, the narrower screen.
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::Play play{driver, "LIN_VIS_Write_Nouns_4", false};
  drive::EnterActivity(driver, "LIN_VIS_Write_Nouns_4");
  const Challenge_LIN_VIS_Write_Nouns_4& game = play.Find<Challenge_LIN_VIS_Write_Nouns_4>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  // The grid lies between the clue panel and the keys, within the board, with a margin.
  const auto [least, most] = game.engine->CellBounds();
  const auto corners = [](const Object& object) { return object.Rect().WorldCorners(); };
  const float margin = theme::Units(3);
  // Heights grow upwards, with corner 0 at the lower left and corner 2 at the upper right. So the
  // top of the grid is held under the lower edge of the clue panel, and its bottom over the upper
  // edge of the keys.
  EXPECT_LT(most.y + margin, corners(*game.clue->object->Parent())[0].y);
  EXPECT_GT(least.y - margin, corners(*game.keyboard->object)[2].y);
  EXPECT_GT(least.x - margin, corners(*game.engine->object->Parent())[0].x);
  EXPECT_LT(most.x + margin, corners(*game.engine->object->Parent())[2].x);
  const Text instruction = Texts::GetTextActivities("companion_instruction_complete_crossword");
  EXPECT_EQ(game.clue->text, instruction);
  // The base word, which no other covers.
  const int base = game.engine->GetUsedWordsAmount() - 1;
  // The last highlight belongs to the last index, so this tap chooses the same word that is read
  // as `base` below.
  driver.Tap(game.engine->highLights.back().go);
  EXPECT_EQ(game.clue->text, game.engine->EntryOf(base).description);
  for (const std::string& key : ScreenKeyboard::KeysFor(game.engine->EntryOf(base).word)) {
    driver.Tap(game.keyboard->Key(key));
  }
  ASSERT_TRUE(game.engine->IsSolved(base));
  EXPECT_EQ(game.clue->text, instruction);
}

// After two wrong words the word's picture helps, over the grid and clear of the clue and the keys.
TEST(WriteNouns4, TheHelpStandsClearOfTheKeysOnEachScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play{driver, "LIN_VIS_Write_Nouns_4", true};
    drive::EnterActivity(driver, "LIN_VIS_Write_Nouns_4");
    const Challenge_LIN_VIS_Write_Nouns_4& game = play.Find<Challenge_LIN_VIS_Write_Nouns_4>();
    // The play makes mistakes, which is what brings the help up; a play without them would not get
    // there.
    drive::PlayUntil(play, [&] { return game.help->IsActive(); }, "the help");
    driver.Step(2);
    const std::optional<Rect> help = drive::SeenRect(*game.help);
    const std::optional<Rect> keys = drive::SeenRect(*game.keyboard->object);
    const std::optional<Rect> clue = drive::SeenRect(*game.clue->object->Parent());
    // Each measure may come back empty, so all three are checked before they are read.
    ASSERT_TRUE(help && keys && clue);
    EXPECT_FALSE(help->Overlaps(*keys));
    EXPECT_FALSE(help->Overlaps(*clue));
  }
}

TEST(WriteNouns4, TheLastWordTypedWinsAtOnceWhileTheBarStillFills) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Write_Nouns_4", false};
  drive::EnterActivity(driver, "LIN_VIS_Write_Nouns_4");
  const Challenge_LIN_VIS_Write_Nouns_4& game = play.Find<Challenge_LIN_VIS_Write_Nouns_4>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  // Every word typed on the keys, one straight after the other, the base word first.
  for (int placed = game.engine->GetUsedWordsAmount() - 1; placed >= 0; --placed) {
    // Nothing waits between one word and the next, so the last one is solved while the bar may
    // still be moving for those before it. With 5 words the indexes run 4, 3, 2, 1, 0.
    driver.Tap(game.engine->highLights[placed].go);
    for (const std::string& key : ScreenKeyboard::KeysFor(game.engine->EntryOf(placed).word))
      driver.Tap(game.keyboard->Key(key));
    ASSERT_TRUE(game.engine->IsSolved(placed)) << placed;
  }
  driver.Until([] { return ChallengeController::Instance().finishChallenge; }, "the game won");
}

}  // namespace
}  // namespace brinko::write_nouns_4

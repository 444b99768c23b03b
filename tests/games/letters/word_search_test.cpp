/*
 * Tests word_search first through HideWords, which lays words from a bank into a LetterGrid, then
 * by dragging over the cells of the running game. The table tests repeat every level of every
 * variant in three languages, because the words' lengths and letters change with the language. In
 * play, a word in gwords and its card in cards share one index.
 */
#include "games/letters/word_search/word_search.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using namespace word_search;
using drive::LoggedAnswer;
using Game = Challenge_LIN_KIN_Discover_Words_Start_Letter_1;

// Enough draws to meet the crowded grids.
constexpr int kDraws = 200;

// The parameter is the language the app starts in. The driver is built before the test body runs,
// so the names read there are already in that language.
class WordSearchTables : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Languages, WordSearchTables, testing::Values("ES", "EN", "PT"));

TEST_P(WordSearchTables, EveryLevelHidesAllItsWordsEachSpeltInItsCellsAndNoneInsideAnother) {
  ASSERT_EQ(Count(Variants()), 8);
  for (const Variant& variant : Variants()) {
    for (int level = 1; level <= Count(variant.levels); ++level) {
      // Levels count from 1, as HideWords is given them, while the vector counts from 0.
      const WLevel& rules = variant.levels[level - 1];
      SCOPED_TRACE(variant.slug + " level " + std::to_string(level));
      EXPECT_EQ(rules.wordCount, variant.levels[0].wordCount);
      for (const Word& word : variant.words) {
        const Text name = Texts::GetTextNameCharacter(word.id);
        EXPECT_FALSE(name.Contains(" ") || name.Contains("-")) << word.id;
        // A longer name could not lie in a straight line: seven letters do not fit a grid of side
        // six.
        EXPECT_LE(name.Length(), rules.gridSize) << word.id;
      }
      for (int draw = 0; draw < kDraws; ++draw) {
        Random::Seed(draw);
        std::vector<Word> bank = variant.words;
        Random::Shuffle(bank);
        int cursor = 0;
        LetterGrid grid(rules.gridSize);
        const std::vector<HiddenWord> hidden = HideWords(rules, level, bank, cursor, grid);
        ASSERT_EQ(Count(hidden), rules.wordCount) << "draw " << draw;
        for (const HiddenWord& word : hidden) {
          Text spelt;
          // The cells are indexes into Letters(), kept in reading order, so joining their letters
          // must give the word back.
          for (const int cell : word.cells)
            spelt += grid.Letters()[cell];
          EXPECT_EQ(spelt, word.text);
          for (const HiddenWord& other : hidden) {
            // Compares addresses, not texts, so a word hidden twice fails as well. Both directions
            // are tried over the loops: with "sun" and "sunflower" in one grid, the turn of "sun"
            // would fail.
            if (&other != &word) EXPECT_FALSE(other.text.Contains(word.text)) << word.id;
          }
        }
      }
    }
  }
}

TEST(WordSearchLevels, AGridForbiddingEveryWayHidesNothing) {
  drive::AppDriver driver;
  LetterGrid grid(6);
  int cursor = 0;
  const WLevel closed{
      .wordCount = 2, .noHorizontal = true, .noVertical = true, .noDiagonal = true, .gridSize = 6};
  EXPECT_TRUE(HideWords(closed, 1, Variants()[1].words, cursor, grid).empty());
  // A word for another level is passed over; one for every level is taken.
  const std::vector<Word> bank{{"cat", 2}, {"sun", 0}};
  // The cursor is shared with the call above, so it goes back to the start for the new bank.
  cursor = 0;
  const std::vector<HiddenWord> hidden =
      HideWords({.wordCount = 1, .gridSize = 6}, 1, bank, cursor, grid);
  ASSERT_EQ(Count(hidden), 1);
  EXPECT_EQ(hidden[0].id, "sun");
}

class WordSearchPlay : public testing::Test {
 protected:
  static Vec2 Pixel(const Ref<Cell>& cell) { return Ui::ScreenRect(*cell->object).Center(); }

  drive::AppDriver driver;
  // Declared after driver because it is built from it, and members are built in order of
  // declaration.
  drive::Play play{driver, "LIN_KIN_Discover_Words_Start_Letter_3", true};
};

TEST_F(WordSearchPlay, AHitAndAMissCountOnTheActivitysOneQuestion) {
  EXPECT_THAT(drive::AnswerOnce(play),
              testing::ElementsAre(LoggedAnswer{"UAC_DWSL3", "STATIC_OPT", 2, 1}));
}

TEST_F(WordSearchPlay, AFoundWordsPictureLandsOnTheCardThatShowedItsName) {
  drive::EnterActivity(driver, play.slug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the grid");
  ASSERT_GE(Count(game.gwords), 2);
  // The second word is taken, not the first, so that a picture put on the wrong card would show.
  const GWord& second = game.gwords[1];
  // A press that does not move covers nothing.
  driver.DragAt(Pixel(second.cells.front()), Pixel(second.cells.front()));
  EXPECT_THAT(drive::LoggedAnswers(),
              testing::ElementsAre(LoggedAnswer{"UAC_DWSL3", "STATIC_OPT", 1, 0}));
  driver.DragAt(Pixel(second.cells.front()), Pixel(second.cells.back()));
  driver.Wait(0.2f);
  EXPECT_TRUE(game.gwords[1].done);
  EXPECT_FALSE(game.gwords[0].done);
  // Each card holds its word's picture from the deal, shown once the word is found.
  EXPECT_TRUE(game.cards[1]->image->sprite && game.cards[1]->image->object->IsActive());
  EXPECT_FALSE(game.cards[0]->image->object->IsActive());
  EXPECT_EQ(game.cards[0]->text->text, game.gwords[0].text.ToUpper());
}

}  // namespace
}  // namespace brinko

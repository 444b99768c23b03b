/*
 * Checks the dealing and laying out of cards as plain functions, and then the memory game on
 * screen. Definitions give words, ChoosePairs deals them as neighbours two by two, and Layout
 * scatters the card numbers over the cells. The play tests turn cards one at a time, waiting for
 * each to finish, because what gets recorded depends on which cards were seen before. One sequence
 * of turns serves both activities, which differ in slug and in the card they record on.
 */
#include "games/syllable_building/memorice/memorice.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"
#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"
#include "theme/place.h"
#include "tools/drive/driver/sight.h"

namespace brinko::memorice {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Memorice_Initial_Syllable_1;

constexpr std::string_view kSlugs[] = {"LIN_VIS_Memorice_Initial_Syllable_1",
                                       "LIN_VIS_Memorice_Initial_Syllable_2"};

TEST_F(SyllableGames, EveryBoardOfEachDefinitionDealsPairsOfItsLevelThatShareTheirFirstSyllable) {
  for (const std::string_view slug : kSlugs) {
    for (const bool chile : {true, false}) {
      const std::string name = DefinitionName(slug, chile);
      // Only the definition for outside Chile carries the "_latam" ending.
      EXPECT_EQ(name.ends_with("_latam"), !chile);
      const std::optional<Definition> definition = LoadDefinition(name);
      ASSERT_TRUE(definition) << name;
      std::vector<Word> words = definition->Words(chile);
      for (const Word& word : words) {
        EXPECT_EQ(Text(word.syllable), At(kit::WordTable::SpanishSyllables(word.id), 0).ToLower())
            << name << " " << word.id;
      }
      // Which words a level gets depends on their order, so 20 shuffles try the dealing on many
      // orders. A level with too few pairs would show up as a card of another level.
      for (int shuffle = 0; shuffle < 20; ++shuffle) {
        Random::Shuffle(words);
        for (int level = 0; level < 3; ++level) {
          // Two cards make a pair, and the division drops the odd cell: 2 x 2 cells hold 2 pairs,
          // 3 x 3 hold 4 and leave one cell over.
          const int pairs = Game::levelDefs[level].rx * Game::levelDefs[level].ry / 2;
          // Shared by the two boards of a level and started afresh for the next one, so the second
          // board is dealt with what the first left in them.
          int cursor = 0;
          std::set<std::string> used;
          for (int board = 0; board < 2; ++board) {
            const std::vector<Word> dealt = ChoosePairs(words, level, pairs, cursor, used);
            for (int card = 0; card < Count(dealt); card += 2) {
              EXPECT_EQ(dealt[card].syllable, dealt[card + 1].syllable);
              EXPECT_EQ(dealt[card].level, level) << name << " runs short";
              EXPECT_EQ(dealt[card + 1].level, level) << name << " runs short";
            }
          }
        }
      }
    }
  }
}

TEST(MemoriceBoards, ABoardLaysItsPairsOutAtRandomAroundTheFillerInTheMiddle) {
  int sideBySide = 0;
  for (int board = 0; board < 20; ++board) {
    // Eight cards, numbered 0 to 7, and a filler numbered 8 make the nine cells.
    const std::vector<int> order = Layout(8, true);
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(order[4], 8) << "the filler takes the middle cell";
    bool allTogether = true;
    for (int cell = 0; cell < 9; ++cell) {
      const int card = order[cell];
      if (card == 8) continue;
      // Flipping the last bit gives the other card of a pair: 4 and 5 lead to each other, as do 6
      // and 7.
      const int partner = card ^ 1;
      const auto at = std::ranges::find(order, partner) - order.begin();
      // Neighbours are judged by cell number. With the filler in cell 4, all four pairs lie
      // together only in cells 0-1, 2-3, 5-6 and 7-8. That is 384 of the 40320 orders, about one
      // in 105, so a fair shuffle very rarely reaches 3 boards in 20.
      allTogether = allTogether && std::abs(at - cell) == 1;
    }
    sideBySide += allTogether;
  }
  EXPECT_LT(sideBySide, 3) << "pairs must not lie side by side";
}

class Memorice : public SyllableGames {
 protected:
  // Opens the activity and waits for its first turn, so a test's body starts with cards that can
  // be tapped.
  explicit Memorice(std::string_view slug = kSlugs[0]) {
    play.emplace(driver, std::string(slug), false);
    drive::EnterActivity(driver, play->slug);
    UntilNextTurn(Playing());
  }
  static const Game& Playing() { return *FindComponent<Game>(); }
  // Returns once the game has finished with this card, so that the next tap is not made while it
  // is still being turned.
  void Turn(const Ref<RotatingCard>& card) {
    driver.Tap(card->object);
    driver.Until([] { return !Playing().selectingCard; }, "the card");
  }
  /// Turns a mismatch before and after the first card's pair was seen, and then the pair.
  void ExpectAMismatchOnceThePairWasSeenAndTheMatchOn(const std::string& answerCard);
};

/// The memory game of the workbook's other pages, with its own definition and card.
class SecondMemorice : public Memorice {
 protected:
  SecondMemorice() : Memorice(kSlugs[1]) {}
};

// Follows three pairs of turns. The first mismatch shows others[0] and a while b is still unseen,
// so nothing is recorded. The second starts from b, whose partner a has been seen, and counts one
// attempt without success. The match then brings the same entry to two attempts and one success.
void Memorice::ExpectAMismatchOnceThePairWasSeenAndTheMatchOn(const std::string& answerCard) {
  const std::vector<Ref<RotatingCard>> cards = Playing().cards;
  const Ref<RotatingCard> a = cards[0];
  const Ref<RotatingCard> b = Playing().PartnerOf(*a);
  // Cards that match neither a nor b by position in the deal, so turning one with either is a sure
  // mismatch.
  std::vector<Ref<RotatingCard>> others;
  for (const Ref<RotatingCard>& card : cards) {
    if (card != a && card != b) others.push_back(card);
  }
  Turn(others[0]);
  Turn(a);
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty()) << "the first card's pair was unseen";
  Turn(b);
  Turn(others[0]);
  const std::string pair = Game::buildId(a->id, b->id);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{answerCard, pair, 1, 0}))
      << "the first card's pair had been seen";
  // The smaller id comes first, so the pair has one name whichever card is turned first. The match
  // below is turned b before a and still adds to the same entry.
  EXPECT_EQ(pair, std::min(a->id, b->id) + "_" + std::max(a->id, b->id));
  Turn(b);
  Turn(a);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{answerCard, pair, 2, 1}));
}

TEST_F(Memorice, AMismatchCountsOnlyOnceItsPairWasSeenAndAMatchUnderBothWords) {
  ExpectAMismatchOnceThePairWasSeenAndTheMatchOn("UAC_RSIPV");
}

TEST_F(SecondMemorice, RecordsItsMismatchesAndMatchesOnItsOwnCard) {
  ExpectAMismatchOnceThePairWasSeenAndTheMatchOn("UAC_RSIPV2");
}

TEST_F(Memorice, TheFirstBoardShowsItsFourCardsAloneWithNoFillerNorAnEmptySyllablePanel) {
  // A level of 2 x 2 cells has no middle: only the cards lie in the grid.
  EXPECT_EQ(Playing().cards.size(), 4u);
  EXPECT_FALSE(Playing().filler->IsActive()) << "the filler is for an odd board";
  EXPECT_FALSE(Playing().syllablePanel->IsActive()) << "no card is turned yet";
}

TEST_F(Memorice, ACardWithoutItsWordsRecordingTurnsOverInSilenceAtOnce) {
  const Ref<RotatingCard> card = Playing().cards[0];
  // Taken away before the tap, so the turn has no recording whose end it could wait for.
  card->clip = {};
  driver.Tap(card->object);
  // The bound of 1.2 seconds is the point: the card must be released without a long wait, and then
  // lie face up with no error logged.
  EXPECT_TRUE(driver.WaitFor([] { return !Playing().selectingCard; }, 1.2f));
  EXPECT_TRUE(card->flipped);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// Three columns of cards at their own side reach the phone's sides.
TEST(MemoriceBoards, EveryBoardLeavesAMarginAtTheSidesOfEitherScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, std::string(kSlugs[0]), false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    for (int level = 0; level < 3; ++level) {
      // The play itself wins the earlier levels. Cards must be present too, since the level alone
      // does not show that its board has been dealt.
      drive::PlayUntil(
          play, [&] { return game.CurrentLevel() == level && !game.cards.empty(); }, "a board");
      driver.Wait(1);
      // The margin is 10 theme units turned into pixels, the measure in which the seen rectangles
      // and the screen's size are compared.
      const float margin = theme::Units(10) * Screen::PixelsPerUnit();
      for (const Ref<RotatingCard>& card : game.cards) {
        const std::optional<Rect> rect = drive::SeenRect(*card->object);
        ASSERT_TRUE(rect);
        EXPECT_GE(rect->min.x, margin) << screen.units << " level " << level + 1;
        EXPECT_LE(rect->Max().x, Screen::Size().x - margin)
            << screen.units << " level " << level + 1;
      }
    }
  }
}

}  // namespace
}  // namespace brinko::memorice

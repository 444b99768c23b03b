/*
 * Checks the consonant grid in three ways: its tables of words and fillers in each edition, the
 * lock and position rules as plain functions, and two played turns. The table test judges words by
 * HasAt, the rule that the position test pins down with examples. The played tests go through
 * Pick, which opens a consonant from the grid, and then Touch, which taps a right or a wrong card.
 */
#include "games/letters/consonant_grid/consonant_grid.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using namespace consonant_grid;
using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Grid_Positions_Consonantal;

// The table test goes through the editions in this list only, so a new edition has to be added
// here.
constexpr Edition kEditions[] = {Edition::Chile, Edition::Workbook, Edition::Other};
/// The cards of the second level, of which two are right.
constexpr int kLargestBoard = 6;

TEST(ConsonantGridTables, EveryGroupHasTheConsonantInPlaceAndEnoughFairFillersInEachEdition) {
  drive::AppDriver driver;
  for (const Variant& variant : Variants()) {
    for (const Edition edition : kEditions) {
      const std::vector<ConsonanticGroup> groups = variant.Groups(edition);
      const std::vector<std::string> fillers = variant.Fillers(edition);
      for (const GridLetter& letter : variant.Letters(edition)) {
        SCOPED_TRACE(variant.slug + " " + letter.letter + " " +
                     std::to_string(static_cast<int>(edition)));
        for (const int level : {1, 2}) {
          // The levels are asked for apart, so two groups on level 1 do not make up for none on
          // level 2.
          EXPECT_TRUE(std::ranges::any_of(groups,
                                          [&](const ConsonanticGroup& group) {
                                            return group.letterLevel == letter.letter &&
                                                   group.level == level;
                                          }))
              << "no group for level " << level;
        }
        // FairFillers leaves out words that have the letter in the place asked for. With two right
        // cards on a board of 6, at least 4 must remain.
        const std::vector<std::string> fair = FairFillers(fillers, letter.letter, variant.position);
        EXPECT_GE(Count(fair), kLargestBoard - 2);
        // The result is tested again on each word's text, which may be spelled differently from
        // its id.
        for (const std::string& id : fair) {
          EXPECT_FALSE(HasAt(Texts::GetTextNameCharacter(id), letter.letter, variant.position))
              << id;
        }
      }
      for (const ConsonanticGroup& group : groups) {
        for (const std::string& word : group.words) {
          EXPECT_TRUE(HasAt(Texts::GetTextNameCharacter(word), group.letterLevel, variant.position))
              << variant.slug << " " << group.letterLevel << " " << word;
        }
      }
    }
  }
}

TEST(ConsonantGridLocks, AConsonantOpensWhenTheOneBeforeHasTwoStars) {
  const Variant& initial = Variants()[0];
  const std::vector<GridLetter> chile = initial.Letters(Edition::Chile);
  const std::vector<GridLetter> book = initial.Letters(Edition::Workbook);
  // Each case lists the stars per consonant in grid order. In 3, 3, 2, 1, 0, 0 the third has two
  // stars and opens the fourth; the fourth has only one, so the fifth stays locked, and the sixth
  // waits on the fifth.
  const struct {
    const std::vector<GridLetter>& letters;
    std::vector<int> stars;
    std::vector<bool> locked;
  } cases[] = {
      // F and C are open by the table; G, B, R and V wait.
      {chile, {0, 0, 0, 0, 0, 0}, {false, false, true, true, true, true}},
      {chile, {0, 2, 0, 0, 0, 0}, {false, false, false, true, true, true}},
      {chile, {0, 1, 0, 0, 0, 0}, {false, false, true, true, true, true}},
      {chile, {3, 3, 2, 1, 0, 0}, {false, false, false, false, true, true}},
      // The workbook opens only its first.
      {book, {0, 0, 0, 0}, {false, true, true, true}},
      {initial.Letters(Edition::Other), {0, 0}, {false, false}},
      {Variants()[1].Letters(Edition::Other), {0, 0}, {false, false}},
      {Variants()[2].Letters(Edition::Other), {0, 0, 0}, {false, false, false}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Locks(each.letters, each.stars), each.locked) << testing::PrintToString(each.stars);
  }
}

TEST(ConsonantGridPositions, TheMiddleIsAnyLetterButTheEnds) {
  EXPECT_TRUE(HasAt("zapato", "p", Position::Medial));
  EXPECT_FALSE(HasAt("pato", "p", Position::Medial));
  // Case does not count: "P" finds the "p" of "Júpiter".
  EXPECT_TRUE(HasAt("Júpiter", "P", Position::Medial));
  EXPECT_TRUE(HasAt("autobús", "s", Position::Final));
  EXPECT_TRUE(HasAt("árbol", "L", Position::Final));
  EXPECT_FALSE(HasAt("sol", "s", Position::Final));
}

class ConsonantGridPlay : public testing::Test {
 protected:
  // Waits until the card is active and unused before it taps. A letter that no card carries leaves
  // the grid untouched.
  const Game& Pick(const std::string& letter) {
    const Game& game = play.Find<Game>();
    for (const Ref<UIGridGenericCard>& card : game.gridGeneric->templates) {
      if (card->option != letter) continue;
      driver.Until([&] { return card->object->IsActive() && !card->used; }, "the grid");
      driver.Tap(card->object);
    }
    return game;
  }

  void Touch(const Game& game, bool right) {
    driver.Until([&] { return game.IsAsking(); }, "the cards");
    for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
      // Cards already done are passed over, so a second call for a right card goes on to the next
      // one.
      if (card->IsDone() || card->IsCorrect() != right) continue;
      driver.Tap(card->object);
      return;
    }
    // FAIL leaves only this function; the test that called it runs on.
    FAIL() << "no card";
  }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Grid_Medial_Consonantal_1", false};
};

TEST_F(ConsonantGridPlay, OnlyTwoMissesOfATurnAreRecordedEachUnderOneOfItsRightWords) {
  drive::EnterActivity(driver, play.slug);
  const Game& game = Pick("M");
  for (int miss = 0; miss < 3; ++miss)
    Touch(game, false);
  Touch(game, true);
  driver.Wait(0.5f);
  const std::vector<std::string> right(game.currentGroup->words.begin(),
                                       game.currentGroup->words.end());
  int misses = 0;
  for (const LoggedAnswer& answer : drive::LoggedAnswers()) {
    EXPECT_EQ(answer.card, "UAC_RCMPM");
    EXPECT_THAT(right, testing::Contains(answer.question));
    // A row can hold misses and hits together: 2 attempts with 1 success make one miss. Three
    // wrong cards were touched, but the sum over the rows must stop at 2.
    misses += answer.attempts - answer.successes;
  }
  EXPECT_EQ(misses, 2);
}

TEST_F(ConsonantGridPlay, BackDuringTheSecondLevelStartsBothLevelsAgain) {
  drive::EnterActivity(driver, play.slug);
  const Game& game = Pick("P");
  Touch(game, true);
  Touch(game, true);
  // currentLevel counts from 0, so 1 is the second level, reached by the two right cards of the
  // first.
  driver.Until([&] { return game.currentLevel == 1 && game.IsAsking(); }, "the second level");
  driver.Tap("ButtonExitChallenge");
  driver.Until([&] { return !game.IsPlaying(); }, "the grid");
  Pick("P");
  driver.Until([&] { return game.IsAsking(); }, "the first level again");
  EXPECT_EQ(game.currentLevel, 0);
  // Four cards tell the first level from the second, which has 6.
  EXPECT_EQ(Count(game.cards->Cards()), 4);
  EXPECT_FALSE(game.levels[0].finishLevel);
}

}  // namespace
}  // namespace brinko

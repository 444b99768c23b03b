/*
 * Checks the word tables behind the syllable games without playing them, once for each country.
 * The tests walk through variants, levels and words, and compare each table with the number of
 * turns and cards it has to supply. Tables that are drawn at random are drawn kDraws times, so a
 * pass covers many forms of them but not surely all.
 */
#include <gmock/gmock.h>

#include "core/country.h"
#include "games/syllables/number_syllables/number_syllables.h"
#include "games/syllables/objects_syllables/sum_tables.h"
#include "games/syllables/positions/position_tables.h"
#include "games/syllables/recognize_words/vowel_words.h"
#include "games/syllables/same_final/same_final_1.h"
#include "games/syllables/same_final/same_final_2.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

using syllable_games::WordsByLevel;

// Enough to meet every form of the tables that are drawn.
constexpr int kDraws = 20;

// Sets the country for each test. The driver is a member and so is built before the constructor
// body runs: the country is set on an app that already exists, and before the test reads a table.
class SyllableTables : public testing::TestWithParam<const char*> {
 protected:
  SyllableTables() { Country::Set(GetParam()); }

  drive::AppDriver driver;
};

INSTANTIATE_TEST_SUITE_P(Countries, SyllableTables, testing::Values("CL", "MX"));

TEST_P(SyllableTables, EachPositionLevelHasWordsAndFairDistractorsForAllItsTurns) {
  using namespace syllable_positions;
  for (const Variant& variant : Variants()) {
    for (int draw = 0; draw < kDraws; ++draw) {
      const Content content = variant.draw();
      const std::vector<SylWord> distractors = WordsByLevel(content.distractors);
      for (const SylWord& target : WordsByLevel(content.targets)) {
        SCOPED_TRACE(variant.slug + " " + target.id);
        // Levels count from 1 and the arrays from 0, hence the minus one here and in the other
        // tests.
        const int turns = variant.timesToWin[target.level - 1];
        EXPECT_GE(Count(content.targets[target.level - 1]), turns);
        EXPECT_GE(target.GetSyllablesCount(), 2);
        // Only a word of three syllables has a single middle.
        if (variant.location == SYLLABLE_LOCATION::medial) EXPECT_EQ(target.GetSyllablesCount(), 3);
        // A distractor is fair when it has the target's level but a different syllable at the
        // asked place; otherwise it would be a second right answer.
        const int fair = std::ranges::count_if(distractors, [&](const SylWord& word) {
          return word.level == target.level &&
                 SyllableAt(word, variant.location) != SyllableAt(target, variant.location);
        });
        // One card of each turn is the target and the rest are distractors: 3 turns of 4 cards
        // would need 3 * (4 - 1) = 9 fair words.
        EXPECT_GE(fair, turns * (variant.cardsPerLevel[target.level - 1] - 1));
      }
    }
  }
}

TEST_P(SyllableTables, EachSumSpellsItsAnswer) {
  using namespace objects_syllables;
  for (const Variant& variant : Variants()) {
    const std::vector<SyllablePlus> sums = variant.Sums();
    const std::vector<SylWord> fillers = variant.Fillers();
    for (const SyllablePlus& sum : sums) {
      SCOPED_TRACE(variant.slug + " " + sum.word.id);
      // The syllable goes before or after the word depending on the variant: "ma" and "no" would
      // spell "mano" with the syllable first.
      const Text spelt = variant.syllableFirst ? sum.syllable + sum.experience.word
                                               : sum.experience.word + sum.syllable;
      // Accents are dropped on both sides, so a sum may differ from its answer in accents alone.
      EXPECT_EQ(spelt.StripAccents().Utf8(), sum.word.word.StripAccents().Utf8());
      const int turns = variant.timesToWin[sum.level - 1];
      EXPECT_GE(std::ranges::count(sums, sum.level, &SyllablePlus::level), turns);
      EXPECT_GE(std::ranges::count(fillers, sum.level, &SylWord::level),
                turns * (kCardsPerLevel[sum.level - 1] - 1));
      // The answer may not be among the fillers of its own level, but it may appear at another
      // level.
      for (const SylWord& filler : fillers)
        EXPECT_FALSE(filler.level == sum.level && filler.id == sum.word.id);
    }
  }
}

TEST_P(SyllableTables, OnlyTheTargetsHaveTheAskedNumberOfSyllables) {
  for (const number_syllables::LevelContent& level : number_syllables::Contents()) {
    // Without a pot for the asked number, no drag could be right.
    EXPECT_THAT(level.pots, testing::Contains(level.syllablesAsked));
    for (const SylWord& word : SylWords(0, level.targets))
      EXPECT_EQ(word.GetSyllablesCount(), level.syllablesAsked) << word.id;
    for (const SylWord& word : SylWords(0, level.others))
      EXPECT_NE(word.GetSyllablesCount(), level.syllablesAsked) << word.id;
  }
}

TEST_P(SyllableTables, OnlyItsPartnerEndsLikeAWord) {
  using same_final_1::EndAlike;
  for (const SayAndResponse& pair : same_final_1::Pairs()) {
    EXPECT_TRUE(EndAlike(pair.wordSay, pair.wordResponse)) << pair.wordSay.id;
    for (const SylWord& other : same_final_1::Distractors()) {
      // Only distractors of the pair's own level count against it; one from another level may
      // share the ending.
      EXPECT_FALSE(other.level == pair.level && EndAlike(pair.wordSay, other)) << other.id;
    }
  }
  for (const same_final_2::SameFSWord& pair : same_final_2::Pairs()) {
    const SylWord shown(0, pair.swa);
    EXPECT_TRUE(EndAlike(shown, {0, pair.swb})) << pair.swa;
    // One option is the right answer, so a level with 3 options needs at least 2 distractors.
    EXPECT_GE(Count(pair.swdistractors), same_final_2::kOptionsPerLevel[pair.level - 1] - 1);
    for (const SylWord& other : SylWords(0, pair.swdistractors))
      EXPECT_FALSE(EndAlike(shown, other)) << other.id;
  }
}

TEST_P(SyllableTables, EachRecognitionBoardHasExactlyItsNumberOfRightCards) {
  for (const recognize_words::Variant& variant : recognize_words::Variants()) {
    for (int draw = 0; draw < kDraws; ++draw) {
      for (const recognize_words::VowelWords& entry : variant.entries()) {
        const auto isRight = [&](const std::string& id) {
          return variant.IsRight(id, entry.vowel);
        };
        // The count must match exactly on each draw: one right card too few or too many fails,
        // whatever the wrong cards are.
        EXPECT_EQ(std::ranges::count_if(entry.Draw(), isRight), variant.rightCards)
            << variant.Slug() << " level " << entry.level << " " << entry.vowel;
      }
    }
  }
}

}  // namespace
}  // namespace brinko

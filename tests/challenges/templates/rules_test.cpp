/*
 * Checks small rules behind the speaking and writing templates without opening a scene: dealing
 * options, comparing spellings, forming clip ids and placing words in a grid. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "challenges/templates/speaking/sound_playback.h"
#include "challenges/templates/writing/letter_grid.h"
#include "challenges/templates/writing/nouns_write_dynamic.h"

namespace brinko {
namespace {

TEST(OptionBank, DealsEachOptionOnceInAPassAndNeverOverlooksAnAcceptableOne) {
  ChallengeOptionBank<int> bank({1, 2, 3});
  // The second pass shows that the bank refills once emptied. The set equals {1, 2, 3} only if the
  // three draws differ.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ((std::set{bank.GetOption(), bank.GetOption(), bank.GetOption()}),
              (std::set{1, 2, 3}));
  }
  for (int draw = 0; draw < 50; ++draw) {
    // The 2 must come out on all 50 draws, even when it has just been dealt.
    EXPECT_EQ(bank.GetOption([](int option) { return option == 2; }), 2);
  }
  EXPECT_FALSE(bank.GetOption([](int option) { return option == 4; }));
}

TEST(NounsWrite, ForgivesCaseAndOneAccent) {
  using enum NounsWriteDynamic::Spelling;
  // The typed word comes first. "cámion" has one accent too many and one too few, which is past
  // forgiving, and ñ counts as a letter of its own, not as an accented n.
  const std::tuple<const char*, const char*, NounsWriteDynamic::Spelling> kCases[] = {
      {"Árbol", "árbol", Exact},         {"ARBOL", "árbol", MissingAccent},
      {"camión", "camion", ExtraAccent}, {"cámion", "camión", Wrong},
      {"nino", "niño", Wrong},           {"soles", "sol", Wrong}};
  for (const auto& [typed, expected, spelling] : kCases) {
    EXPECT_EQ(NounsWriteDynamic::Compare(typed, expected), spelling) << typed;
  }
}

TEST(SoundPlaybackRoad, SpellsOutConAndTheLowerCaseAccentsOfAWordsClip) {
  // An accented small letter becomes an underscore and the plain letter, and "con" gets an
  // underscore before it. The "cón" of "rincón" follows the accent rule only, and the capital Á
  // stays.
  const std::pair<const char*, const char*> kCases[] = {
      {"canción", "canci_on"}, {"contento", "_contento"}, {"niño", "ni_no"}, {"Ángel", "Ángel"},
      {"sol", "sol"},          {"rincón", "rinc_on"}};
  for (const auto& [word, id] : kCases) {
    EXPECT_EQ(SoundPlaybackRoadDynamic::txw(word), id) << word;
  }
}

TEST(LetterGrid, WordsRunForwardsAndCrossOnlyOnASharedLetter) {
  using enum LetterGrid::Direction;
  // Cells are numbered row by row, so a step down adds 3. "sol" fills a column, which each row
  // must cross: "pan" shares no letter with it, and "ooo" fits only the middle row, on the o.
  // "luna" is longer than the side.
  LetterGrid grid(3);
  const std::vector<int> cells = grid.Place("sol", {Down});
  ASSERT_EQ(cells.size(), 3U);
  EXPECT_EQ(cells, (std::vector{cells[0], cells[0] + 3, cells[0] + 6}));
  EXPECT_TRUE(grid.Place("pan", {Across}).empty());
  EXPECT_TRUE(grid.Place("luna", {Across, Down, Diagonal}).empty());
  EXPECT_EQ(grid.Place("ooo", {Across}), (std::vector{3, 4, 5}));
}

}  // namespace
}  // namespace brinko

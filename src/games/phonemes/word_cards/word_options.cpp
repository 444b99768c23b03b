/*
 * Holds the word tables of the five activities and the rules that turn a word into gaps, piece
 * names and filled letters. OptionsOf copies the table of a slug, GapsOf finds the indexes to
 * fill, PieceLetter names the piece for each and FilledLetter brings back the accent. The board
 * and Rounds both go through these functions, so the listed rounds follow the same rules as the
 * play. Indexes count characters of the option's word, and the board applies them to the shown
 * name, so the two spellings must agree letter for letter.
 */
#include <map>

#include "challenges/kit/variants.h"
#include "challenges/kit/word_game/word_game.h"
#include "core/texts.h"
#include "games/phonemes/word_cards/word_cards.h"

namespace brinko::word_cards {
namespace {

using enum Location;

// Plain capitals, as PieceLetter returns them. A gap whose letter is not among its variant's
// pieces could not be filled.
const std::vector<Text> kVowels{"A", "E", "I", "O", "U"};

// The words of each activity, levels 1 to 3 in order. A level plays its first words in a shuffled
// order, so its last ones may not come up in a play.
const Option kVowelWords[] = {
    {1, "Oveja", "sheep", InBundle, "4", 150, 1, true},
    {1, "León", "lion", InApp, "2", 150, 2},
    {1, "Sol", "sun", InBundle, "1", 0, 1},
    {2, "Pelota", "ball_pelota", InBundle, "5", 52, 1},
    {2, "Silla", "chair", InBundle, "4", 150, 1},
    {2, "Tambor", "drum", InBundle, "4", 150, 0},
    {3, "Plátano", "banana", InBundle, "6", 140, 1},
    {3, "Camello", "camel", InApp, "6", 150, 1, true},
    {3, "Abeja", "bee", InBundle, "4", 150, 1, true},
};

// Empty gaps leave the choice to GapsOf, which opens 1, 3 and 5 in "Jirafa". "Dos" is a numeral
// here too, but no counting grid follows it, since this variant does not have `numbers` set.
const Option kAllVowelWords[] = {
    {1, "Sol", "sun", InBundle, "", 0, 1},
    {1, "Pan", "bread", InBundle, "", -25, 0},
    {1, "Dos", "2", InAppNumber, "", 170, 2},
    {2, "Vaca", "cow", InBundle, "", 160, 1, true},
    {2, "Limón", "lemon", InBundle, "", 0, 1},
    {2, "Bote", "boat", InBundle, "", 150, 2},
    {3, "Conejo", "rabbit", InBundle, "", 150, 2},
    {3, "Jirafa", "giraffe", InBundle, "", 150, 1},
    {3, "Pelota", "ball_pelota", InBundle, "", 52, 1},
};

// The u after q stays written in "Quince".
const Option kNumberWords[] = {
    {1, "Uno", "1", InAppNumber, "", 170, 2},
    {1, "Dos", "2", InAppNumber, "", 170, 2},
    {1, "Tres", "3", InAppNumber, "", 170, 2},
    {1, "Cuatro", "4", InAppNumber, "", 170, 2},
    {1, "Cinco", "5", InAppNumber, "", 170, 2},
    {1, "Seis", "6", InAppNumber, "", 170, 2},
    {1, "Siete", "7", InAppNumber, "", 170, 2},
    {2, "Ocho", "8", InAppNumber, "", 170, 2},
    {2, "Nueve", "9", InAppNumber, "", 170, 2},
    {2, "Diez", "10", InAppNumber, "", 170, 2},
    {2, "Once", "11", InAppNumber, "", 170, 2},
    {2, "Doce", "12", InAppNumber, "", 170, 2},
    {2, "Trece", "13", InAppNumber, "", 170, 2},
    {2, "Catorce", "14", InAppNumber, "", 170, 2},
    {3, "Quince", "15", InAppNumber, "25", 170, 2},
    {3, "Dieciséis", "16", InAppNumber, "", 170, 2},
    {3, "Diecisiete", "17", InAppNumber, "", 170, 2},
    {3, "Dieciocho", "18", InAppNumber, "", 170, 2},
    {3, "Diecinueve", "19", InAppNumber, "", 170, 2},
    {3, "Veinte", "20", InAppNumber, "", 170, 2},
};

// Chile has its peanut in the place of the fly.
const Option kChileanPeanut{2, "Maní", "peanut", InBundle, "0", 230, 1};
// The gap is written out as "0" because GapsOf by itself finds only small vowels. Each level has
// one word for each of the pieces M, P, L and S, and the Chilean peanut keeps the M of the fly it
// replaces.
const Option kInitialConsonantWords[] = {
    {1, "Mono", "monkey", InBundle, "0", 150, 1},
    {1, "Pato", "duck", InBundle, "0", 150, 2},
    {1, "Luna", "moon", InBundle, "0", 150, 1},
    {1, "Sombrero", "hat", InBundle, "0", 150, 1},
    {2, "Mosca", "fly", InBundle, "0", -150, 1},
    {2, "Palmera", "palm", InBundle, "0", 0, 1},
    {2, "Lobo", "wolf", InBundle, "0", 150, 0},
    {2, "Silbato", "whistle", InBundle, "0", 150, 1},
    {3, "Mesa", "table", InBundle, "0", 149, 1},
    {3, "Pingüino", "penguin", InBundle, "0", 150, 1},
    {3, "Lechuga", "lettuce", InBundle, "0", 150, 1},
    {3, "Serpiente", "snake", InBundle, "0", 150, 1},
};

// Each word has one gap inside it, counted from 0: the t of "Elefante" is at 6. The letter there
// has to be one of M, P, B, S, T and L. Level 1 has just the three words that a level plays, so
// they all come up, in a shuffled order.
const Option kInnerConsonantWords[] = {
    {1, "Gato", "cat", InBundle, "2", 150, 1},
    {1, "Bambú", "bamboo", InBundle, "3", 150, 1},
    {1, "Auto", "car", InBundle, "2", 150, 1, true},
    {2, "Globo", "balloon", InBundle, "3", 150, 1},
    {2, "Maleta", "bag", InBundle, "2", 150, 1},
    {2, "Gusano", "worm", InBundle, "2", 150, 1},
    {2, "Tomate", "tomato", InBundle, "2", 105, 1},
    {3, "Mariposa", "butterfly", InBundle, "4", 150, 1},
    {3, "Violín", "fiddle", InBundle, "3", 204, 1},
    {3, "Tortuga", "turtle", InBundle, "3", 150, 1},
    {3, "Elefante", "elephant", InBundle, "6", 150, 1, true},
};

// Takes small vowels only, plain or with an acute accent. "Uno" therefore has one gap, its o, and
// a ü would not be a gap.
bool IsGapVowel(const Text& character) {
  static const std::vector<Text> vowels{"a", "e", "i", "o", "u", "á", "é", "í", "ó", "ú"};
  return std::ranges::find(vowels, character) != vowels.end();
}

}  // namespace

// The table is static because Prepare keeps a pointer to its variant. The slugs must be the keys
// used in OptionsOf, and Register reaches the entries by their index.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants{
      {"LIN_VIS_Vowel_Sequence_Cards_1", "RVFP", kVowels, 2, false, false, "ZUQ1_VSC1"},
      {"LIN_VIS_Vowel_Sequence_Cards_2", "RSVP1", kVowels, 2, false, false, "ZUQ2_VSC2"},
      {"LIN_VIS_Vowel_Sequence_Cards_3", "RSVP2", kVowels, 2, false, true, "ZUQ3_VSC3"},
      {"LIN_VIS_Consonant_Sequence_Cards_1",
       "RSICM",
       {"M", "P", "L", "S"},
       2,
       true,
       false,
       "ZUQ3_CSC1"},
      {"LIN_VIS_Consonant_Sequence_Cards_2",
       "RCMP",
       {"M", "P", "B", "S", "T", "L"},
       3,
       true,
       false,
       "ZUQ3_CSC2"},
  };
  return variants;
}

std::vector<Option> OptionsOf(std::string_view slug, bool chile) {
  static const std::map<std::string_view, std::span<const Option>> tables{
      {"LIN_VIS_Vowel_Sequence_Cards_1", kVowelWords},
      {"LIN_VIS_Vowel_Sequence_Cards_2", kAllVowelWords},
      {"LIN_VIS_Vowel_Sequence_Cards_3", kNumberWords},
      {"LIN_VIS_Consonant_Sequence_Cards_1", kInitialConsonantWords},
      {"LIN_VIS_Consonant_Sequence_Cards_2", kInnerConsonantWords},
  };
  // A slug without a table throws std::out_of_range here.
  const std::span<const Option> table = tables.at(slug);
  // A copy, so that the exchange of a word for Chile leaves the shared table as it is.
  std::vector<Option> options(table.begin(), table.end());
  for (Option& option : options) {
    // Replaces the entry where it stands, so the order and the number of words stay the same; both
    // words belong to level 2.
    if (chile && option.slug == "fly") option = kChileanPeanut;
  }
  return options;
}

// Returns the indexes in ascending order for the tables here, from the written digits or by a
// search for vowels.
std::vector<int> GapsOf(const Option& option) {
  std::vector<int> gaps;
  if (!option.gaps.empty()) {
    // Each digit is an index of its own: "25" gives 2 and 5, the i and the e of "Quince". An index
    // above 9 cannot be written this way.
    for (const char digit : option.gaps)
      gaps.push_back(digit - '0');
    return gaps;
  }
  // Splits into characters and not bytes, as an accented letter takes more than one byte in UTF-8.
  // "Dieciséis" gives 1, 2, 4, 6 and 7.
  const std::vector<Text> characters = Text(option.word).Characters();
  for (int i = 0; i < Count(characters); ++i) {
    if (IsGapVowel(characters[i])) gaps.push_back(i);
  }
  return gaps;
}

Text ShownName(const Option& option) {
  const Text name = option.location == InAppNumber
                        ? Texts::GetTextWords(fmt::format("number_{}", option.slug))
                        : kit::WordGame::Name(option.slug);
  // The capital initial makes the name match the option's spelling, whose first letter is a
  // capital.
  return name.Capitalized();
}

Text PieceLetter(const Text& character) {
  // Both steps are needed to match a piece's name: "ó" first becomes "o", then "O".
  return character.StripAccents().ToUpper();
}

Text FilledLetter(const Option& option, int index, const Text& piece) {
  // The pieces are plain capitals; where the word has an accent there, the gap shows it as the
  // word writes it.
  const Text character = Text(option.word)[index];
  // A letter that stripping leaves unchanged has no accent. In "Limón", index 1 shows the piece's
  // "I", while index 3 shows "ó" and not "O".
  return character == character.StripAccents() ? piece : character;
}

// Lists each word twice, once for Chile and once for the other countries, even where the two are
// the same. An unknown slug is no use here either, since OptionsOf needs its table.
std::vector<kit::WordRound> Rounds(std::string_view slug) {
  const Variant& variant = kit::VariantOf(Variants(), slug, &Variant::slug);
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const Option& option : OptionsOf(slug, chile)) {
      kit::WordRound& round = rounds.emplace_back(
          kit::WordRound{.label = fmt::format("{} level {} {}", chile ? "CL" : "latam",
                                              option.level, option.word)});
      for (const Text& piece : variant.pieces)
        round.options.push_back(piece);
      const Text word(option.word);
      for (const int gap : GapsOf(option)) {
        const std::string letter = PieceLetter(word[gap]);
        // A letter is listed once however many gaps it fills: "Conejo" gives O and E, so `needed`
        // is 2 for its three gaps.
        if (std::ranges::find(round.right, letter) == round.right.end())
          round.right.push_back(letter);
      }
      round.needed = Count(round.right);
      // A number's slug is only its digits, so it is not listed as a clip.
      if (option.location != InAppNumber) round.clips.emplace_back(option.slug);
    }
  }
  return rounds;
}

std::vector<int> GridRows(int count) {
  // Rows and columns for each count, as the grid lays them out.
  static constexpr std::pair<int, int> kShapes[] = {
      {1, 1}, {1, 2}, {2, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {3, 3}, {3, 3}, {4, 3},
      {4, 3}, {4, 3}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 4}};
  // Counts outside 1 to 20 give no rows, and ShowGrid then adds nothing to the stage.
  if (count < 1 || count > std::ssize(kShapes)) return {};
  const auto [rows, columns] = kShapes[count - 1];
  // The parentheses matter: they make `rows` elements of value `columns`, where braces would make
  // a list of the two numbers.
  std::vector<int> cells(rows, columns);
  // The first row takes the whole shortfall: 17 has the shape 5 by 4, three too many, so the rows
  // are 1, 4, 4, 4 and 4. A shape must therefore exceed its count by less than one row.
  cells.front() -= rows * columns - count;
  return cells;
}

}  // namespace brinko::word_cards

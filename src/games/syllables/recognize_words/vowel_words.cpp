/*
 * Holds the word tables and the rules of each variant of the word-finding game. A variant names a
 * function that builds its entries, so random forms are drawn afresh whenever the entries are
 * asked for. An entry does not say which of its words are right: Draw picks the cards, and IsRight
 * then decides from each word's written name. The tables must therefore hold as many fitting words
 * as the variant seeks.
 */
#include "games/syllables/recognize_words/vowel_words.h"

#include "core/texts.h"
#include "platform/base/random.h"

namespace brinko::recognize_words {
namespace {

using Entries = std::vector<VowelWords>;

// Chooses between two forms of one entry. The choice holds for as long as the caller keeps the
// built list.
Ids Either(Ids first, Ids second) {
  return Random::Range(0, 2) == 0 ? first : second;
}

// Works on its own copy, so the table's order is untouched. The shuffle has to come before the
// cut, or the same leading ids would always stay. The limit keeps resize from padding a short list
// with empty ids: two words with an amount of 4 stay two.
Ids Some(Ids ids, int amount) {
  Random::Shuffle(ids);
  ids.resize(std::min(Count(ids), amount));
  return ids;
}

// Entries of one level share their last three words and differ in the first. As each level is
// played once, a play uses one entry of each.
Entries Vowels() {
  return {{1, "A", {"bee", "train", "caterpillar", "unicorn"}},
          {1, "A", {"tree", "train", "caterpillar", "unicorn"}},
          {1, "A", {"pin", "train", "caterpillar", "unicorn"}},
          {2, "E", {"elephant", "tiger", "eraser", "dolphin"}},
          {2, "E", {"school", "tiger", "eraser", "dolphin"}},
          {3, "I", {"igloo", "caterpillar", "tomato", "pencil"}},
          {3, "I", {"island", "caterpillar", "tomato", "pencil"}},
          {3, "I", {"magnet", "caterpillar", "tomato", "pencil"}},
          {4, "O", {"bear", "tree", "unicorn", "dove"}},
          {4, "O", {"caterpillar", "tree", "unicorn", "dove"}},
          {4, "O", {"wave", "tree", "unicorn", "dove"}},
          {5, "U", {"unicorn", "guitar", "killer_whale", "eagle"}},
          {5, "U", {"nail", "guitar", "killer_whale", "eagle"}},
          {5, "U", {"grape", "guitar", "killer_whale", "eagle"}}};
}

// Each level has three entries and asks for three turns, one for each syllable. Only one card may
// fit, so words that share the syllable are kept apart: the first CU form of level 1 has cube
// without cradle, the second has cradle without cube.
Entries StartingWithC() {
  return {{1, "CA", {"house", "cradle", "cup", "coconut", "cube", "koala"}},
          {1, "CU",
           Either({"house", "karate", "cup", "coconut", "cube", "colour"},
                  {"house", "cradle", "cup", "coconut", "karate", "colour"})},
          {1, "CO", {"house", "cradle", "cup", "coconut", "cube", "karate"}},
          {2, "CA",
           Either({"strainer", "chain", "rocket", "coconut", "cupola", "karate"},
                  {"camel", "coconut", "rocket", "strainer", "cupola", "karate"})},
          {2, "CU", {"camel", "chain", "rocket", "strainer", "cupola", "padlock"}},
          {2, "CO",
           Either({"camel", "chain", "padlock", "strainer", "cupola", "chameleon"},
                  {"camel", "chain", "rocket", "padlock", "cupola", "chameleon"})},
          {3, "CA",
           Either({"camera", "rabbit", "heart", "strainer", "spoon", "knife"},
                  {"shrimp", "rabbit", "heart", "strainer", "spoon", "knife"})},
          {3, "CU",
           Either({"camera", "rabbit", "heart", "strainer", "spoon", "chameleon"},
                  {"shrimp", "rabbit", "heart", "strainer", "chameleon", "knife"})},
          {3, "CO",
           Either({"camera", "camel", "heart", "shrimp", "spoon", "knife"},
                  {"shrimp", "chain", "padlock", "strainer", "spoon", "knife"})}};
}

Entries StartingWithP() {
  // Each column belongs to one syllable, in the order PA, PE, PI, PO, PU; changing the order
  // within a row would put answers under the wrong syllable.
  constexpr const char* kAnswers[][5] = {
      {"straw", "ball_pelota", "piranha", "tshirt", "cougar"},
      {"umbrella", "pear", "pineapple", "bean_s", "fist"},
      {"shovel", "weight", "battery", "grapefruit", "pudu"},
      {"dove", "dog", "smoking_pipe", "chicken_cl", "mashed_potatoes"}};
  // One row serves the whole play. If the third is picked, level 1 has shovel for PA and level 5
  // has pudu for PU.
  const auto& answers = Random::Pick(kAnswers);
  return {{1, "PA", {answers[0], "pear", "dog", "smoking_pipe"}},
          {2, "PE", {answers[1], "piranha", "duck", "dove"}},
          {3, "PI", {answers[2], "cougar", "umbrella", "chicken_cl"}},
          {4, "PO", {answers[3], "weight", "duck", "fist"}},
          {5, "PU", {answers[4], "piranha", "pear", "duck"}}};
}

// The first list holds right words and the second wrong ones, so that Draw can promise two right
// cards. GU has just two right words, and both are dealt each time.
Entries StartingWithG() {
  return {{1, "GA", {"chicken", "cookie", "gazelle"}, {"eraser", "worm", "tree", "apple"}},
          {2, "GO", {"gorilla", "drop", "eraser"}, {"lemon", "fork", "house", "cat"}},
          {3, "GU", {"worm", "glove_s"}, {"umbrella", "pear", "pinata", "lemon"}}};
}

Entries EndingWithG() {
  // Shared by GA and GO, so a word added here must end with neither.
  const Ids fill{"castle", "piranha", "umbrella", "glove_s", "lemon",
                 "cat",    "house",   "shoe",     "fork"};
  return {{1, "GA", {"turtle", "caterpillar", "lettuce"}, fill},
          {2, "GO", {"mushroom_cl", "juice"}, fill},
          {3, "GO", {"fire", "bat"}, fill}};
}

// Levels have three, two and two entries, as many as their turns. Matching is by letters alone, so
// a name with GUE or GUI also contains GU; the lists for GU may hold only one such word.
Entries ContainingG() {
  return {{1, "GA",
           Either({"eraser", "turtle", "camera", "camel", "coat", "jaguar"},
                  {"organ", "eraser", "camera", "camel", "coat", "jaguar"})},
          {1, "GO",
           Either({"turtle", "drop", "ant", "balloon", "book", "bottle"},
                  {"eraser", "turtle", "ant", "balloon", "book", "bottle"})},
          {1, "GU",
           Either({"needle", "eraser", "brush", "tiger", "jupiter", "mouse"},
                  {"eraser", "worm", "brush", "tiger", "jupiter", "mouse"})},
          {2, "GUI",
           Either({"cheese", "eagle", "school", "gardener", "glove_s", "honey"},
                  {"guitar", "cheese", "school", "gardener", "glove_s", "honey"})},
          {2, "GUE",
           Either({"lab_rod", "eagle", "cheese", "coffee", "penguin", "iguana"},
                  {"eagle", "hose", "cheese", "coffee", "penguin", "iguana"})},
          {3, "GE",
           Either({"twins", "school", "candle", "candy", "caterpillar", "eagle"},
                  {"school", "genius", "candle", "candy", "caterpillar", "eagle"})},
          {3, "GI",
           Either({"magical", "penguin", "cat", "flute", "giraffe", "nest"},
                  {"penguin", "sunflower", "cat", "flute", "giraffe", "nest"})}};
}

// Numbers run from 1 without gaps, because registration uses them to pick a backdrop. The fourth
// field is the preview, the fifth the count of right cards, and the sixth the turns to win in each
// level.
const Variant kVariants[] = {
    {1,
     "companion_select_element_starts_with_vowel",
     Match::Starts,
     Preview::None,
     1,
     {1, 1, 1, 1, 1},
     Vowels},
    {2,
     "companion_select_element_starts_with_syllable",
     Match::Starts,
     Preview::None,
     1,
     {3, 3, 3},
     StartingWithC},
    {3,
     "companion_select_image_starts_with_syllable",
     Match::Starts,
     Preview::FirstSyllableAtFirst,
     1,
     {1, 1, 1, 1, 1},
     StartingWithP},
    {4,
     "companion_select_both_elements_start_with",
     Match::Starts,
     Preview::FirstSyllableAtFirst,
     2,
     {1, 1, 1},
     StartingWithG},
    {5,
     "companion_select_both_elements_ends_with",
     Match::Ends,
     Preview::LastSyllable,
     2,
     {1, 1, 1},
     EndingWithG},
    {6,
     "companion_select_element_contains_syllable",
     Match::Contains,
     Preview::Word,
     1,
     {3, 2, 2},
     ContainingG},
};

}  // namespace

// The table is static, so a game may keep a pointer to its variant.
std::span<const Variant> Variants() {
  return kVariants;
}

// Without fillers all words are dealt. With them, GA in the fifth variant gives two of its three
// words and four of the nine fillers, six cards in all.
Ids VowelWords::Draw() const {
  if (fill.empty()) return words;
  Ids cards = Some(words, 2);
  std::ranges::move(Some(fill, 4), std::back_inserter(cards));
  return cards;
}

std::string Variant::Slug() const {
  return fmt::format("LIN_VIS_Recognize_Words_{}", number);
}

// Variant 2 with CA gives UAC_RECW2CA. Registration and recording both build the code here, so
// they agree.
std::string Variant::CardOf(std::string_view vowel) const {
  return fmt::format("UAC_RECW{}{}", number, vowel);
}

// Only the name is put in capitals, so the vowel must already be. A name written Árbol becomes
// ARBOL and starts with A; without the stripping it would not.
bool Variant::IsRight(const std::string& id, std::string_view vowel) const {
  const Text name = Texts::GetTextNameCharacter(id).StripAccents().ToUpper();
  if (match == Match::Contains) return name.Contains(vowel);
  return match == Match::Starts ? name.StartsWith(vowel) : name.EndsWith(vowel);
}

}  // namespace brinko::recognize_words

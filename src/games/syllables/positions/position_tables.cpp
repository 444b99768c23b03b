/*
 * Defines the five variants of a syllable-position game and the words that each can ask for or
 * offer. A variant stores a function and not a finished list, so the country's words and the
 * random picks are settled when draw is called. Wins, cards per level, targets and distractors run
 * side by side by level and must have the same length, which is four for Initial2 and three for
 * the others. SyllableAt decides which syllable of a word a position means.
 */
#include "games/syllables/positions/position_tables.h"

#include "challenges/kit/game.h"
#include "platform/base/random.h"

namespace brinko::syllable_positions {
namespace {

using enum SYLLABLE_LOCATION;
using syllable_games::Local;

// Shuffles its own copy of the pool and cuts each level's words off the end, so no word lands in
// two levels as long as the pool has no duplicates. The counts must not add up to more than the
// pool holds: of the 13 words in Initial2, counts of 2, 3, 3 and 4 use 12 and leave one out.
std::vector<Ids> DealFromPool(Ids pool, const std::vector<int>& counts) {
  Random::Shuffle(pool);
  std::vector<Ids> levels;
  for (const int count : counts) {
    levels.emplace_back(pool.end() - count, pool.end());
    pool.resize(pool.size() - count);
  }
  return levels;
}

// Tomato is a target at two levels. The game passes over words it has asked, so if level 2 used
// it, level 3 still has two others for its two wins.
Content Initial1() {
  return {
      .targets = {Ids{"bull", "pineapple"},
                  {"camel", "piranha", "tomato"},
                  {"horse", "tomato", Random::Range(0, 100) >= 51 ? "microphone" : "microscope"}},
      .distractors = {{"flower", "clock", "trumpet", "dolphin", "butterfly", "spider"},
                      {"chocolate", "island", "rocket", "volcano", "monkey", "bat"},
                      {"hippopotamus", "nest", "planet", "dinosaur", "bear", "yeti", "penguin",
                       "rabbit", "sun", "calculator"}}};
}

Content Initial2() {
  const Ids pool{"dog",
                 "pear",
                 "butterfly",
                 "raccoon",
                 "lemon",
                 "book",
                 "dragonfly",
                 "radio",
                 "frog",
                 "mouse",
                 "branch",
                 "dove",
                 Local("peanut", "hand")};
  return {.targets = DealFromPool(pool, {2, 3, 3, 4}),
          .distractors = {
              {"flower", "clock", "trumpet", "dolphin"},
              {"chocolate", "island", "rocket", "volcano", "monkey", "bat", "camel", "piranha",
               "tomato", "rabbit", "sun", "calculator", "dolphin"},
              {"hippopotamus", "nest", "planet", "dinosaur", "bear", "yeti", "penguin", "horse",
               "harp", "drum", "fiddle", "microphone", "microscope", "clock", "dolphin"},
              syllable_games::LastLevelFillers(
                  {"sheep", Local("car", "cup"), Local("avocado", "shovel")})}};
}

Content Medial1() {
  return {.targets = {Ids{"horse", "dove"}, Ids{"tambourine", "whistle"},
                      Ids{Local("ball_pelota", "dove"), "chain"}},
          .distractors = {{"trumpet", "penguin", "rocket", "piranha", "tomato", "camel"},
                          {"sheep", "fork", "gazelle", "ghost", "gorilla", "karate"},
                          {"keychain", "koala", "medal", "needle", "orange", "padlock", "paint",
                           "palace", "palm", "raccoon", "shoe"}}};
}

Content Medial2() {
  const Ids pool{"tomato", "camera", "hammock", "rabbit", "planet",
                 "fork",   "whale",  "cookie",  "bill",   Local("ball_pelota", "dove")};
  // Three words a level for two wins leave one spare, which is needed when two of them share their
  // medial syllable and the game passes over the second.
  return {.targets = DealFromPool(pool, {3, 3, 3}),
          .distractors = {{"ant", "chain", "trumpet", "bee", "bottle"},
                          {"dining_room", "camel", "chain", "broccoli", "crab", "curtain"},
                          {"broccoli", "door_knob", "dove", "sheep", "flock", "gazelle", "ghost",
                           "giraffe", "gorilla", "guitar", "hat",
                           Local("bedside_table", "ice_cream"), "worm", Local("banana", "")}}};
}

Content Final1() {
  const Ids first{
      "gazelle",           "shovel", "mouse", "melon",    Local("caterpillar_cl", "can"),
      Local("", "pinata"), "olive",  "table", "jellyfish"};
  // Levels 2 and 3 share these eight words. The first two levels take 2 + 3 wins, so at least
  // three words not yet asked remain for the three wins of level 3, before any are passed over for
  // a repeated syllable.
  const Ids later{"gazelle",        "shovel", "mouse", "melon",
                  "caterpillar_cl", "olive",  "table", "jellyfish"};
  return {
      .targets = {first, later, later},
      .distractors = {{"flower", "clock", "trumpet", "dolphin", "bull", "pineapple", "horse",
                       "whistle", "volcano", "dove", "tambourine"},
                      {"chocolate", "rocket", "volcano", "monkey", "bat", "camel", "piranha",
                       "hippopotamus", "nest", "planet", "dinosaur", "bear", "dove"},
                      {"dove", "nest", "piranha", "planet", "dinosaur", "bear", "yeti", "penguin",
                       "horse", "rabbit", "sun", "calculator", "microphone", "microscope"}}};
}

constexpr char kInitialScene[] = "Challenge_LIN_VIS_Initial_Syllable_1";
constexpr char kMedialScene[] = "Challenge_LIN_VIS_Medial_Syllable_1";
constexpr char kFinalScene[] = "Challenge_LIN_VIS_Final_Syllable_1";
constexpr auto kWorkbooks = CatalogueList::hubsTQ;

const Variant kVariants[] = {
    {"LIN_VIS_Initial_Syllable_1",
     kInitialScene,
     initial,
     "RSIPC1",
     {2, 2, 2},
     {2, 4, 6},
     Initial1,
     {{kWorkbooks, "ZUQ1_IS1"}, {CatalogueList::hubsVKT45, "LIN_VIS_Initial_Syllable_1"}},
     {TQMODE::ZUQ1, TQMODE::VKT45}},
    {"LIN_VIS_Initial_Syllable_2",
     kInitialScene,
     initial,
     "RSIPC2",
     {2, 3, 3, 3},
     {2, 4, 6, 6},
     Initial2,
     {{kWorkbooks, "ZUQ2_IS2"}},
     {TQMODE::ZUQ2}},
    {"LIN_VIS_Medial_Syllable_1",
     kMedialScene,
     medial,
     "RSMP1",
     {2, 2, 2},
     {2, 3, 4},
     Medial1,
     {{kWorkbooks, "ZUQ1_MS1"}},
     {TQMODE::ZUQ1}},
    {"LIN_VIS_Medial_Syllable_2",
     kMedialScene,
     medial,
     "RSMP2",
     {2, 2, 2},
     {3, 3, 4},
     Medial2,
     {{kWorkbooks, "ZUQ2_MS2"}},
     {TQMODE::ZUQ2}},
    {"LIN_VIS_Final_Syllable_1",
     kFinalScene,
     final,
     "RSFP1",
     {2, 3, 3},
     {2, 3, 4},
     Final1,
     {{kWorkbooks, "ZUQ1_FS1"}},
     {TQMODE::ZUQ1}},
};

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

std::string_view NameOf(SYLLABLE_LOCATION location) {
  // The enumerators index this list, so both must keep the same order. The names also become part
  // of an instruction's key, as in companion_select_medial_syllable.
  constexpr std::string_view kNames[] = {"initial", "medial", "final"};
  return kNames[static_cast<int>(location)];
}

Text SyllableAt(const SylWord& word, SYLLABLE_LOCATION location) {
  // Halving rounds down: 3 syllables give index 1, the true middle, and 4 give index 2. A word of
  // 2 gives index 1, the same as its last.
  if (location == medial) return At(word.syllables, word.GetSyllablesCount() / 2);
  return location == initial ? word.GetFirstSyllable() : word.GetLastSyllable();
}

}  // namespace brinko::syllable_positions

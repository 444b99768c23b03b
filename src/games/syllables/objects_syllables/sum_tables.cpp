/*
 * Holds the sums of three variants and turns their plain rows into words with syllables. Sums and
 * Fillers build new lists at each call and settle the country's choices then, while the tables
 * stay constant. Levels count from 1 in the rows. The variant that puts the syllable first uses
 * index 0 throughout, and the other two use higher indexes, for word endings.
 */
#include "games/syllables/objects_syllables/sum_tables.h"

#include "core/country.h"

namespace brinko::objects_syllables {
namespace {

using syllable_games::Ids;
using syllable_games::Local;

using enum Where;

constexpr SumRow kSums1[] = {
    {1, "koala", 0, "wing"},       {1, "padlock", 0, "dice"},   {2, "curtain", 0, "tub"},
    {2, "fuzzy", 0, "ludo"},       {2, "tie", 0, "coat"},       {3, "flock", 0, "bathroom"},
    {3, "tomato", 0, "mate_herb"}, {3, "gardener", 0, "money"},
};

constexpr SumRow kSums2[] = {
    {1, "shrimp", 2, "bed"},
    {1, "grater", 2, "grate"},
    {1, "banana", 2, "silver", Chile},
    {1, "bedside_table", 2, "candle", Chile},
    {1, "spinach", 3, "thorn", Elsewhere},
    {1, "chameleon", 2, "bed", Elsewhere},
    {2, "bird", 2, "straw"},
    {2, "keychain", 2, "key"},
    {2, "ball_pelota", 2, "hair"},
    {2, "door_knob", 2, "peanut", Chile},
    {2, "snail", 2, "face_skin", Elsewhere},
    {3, "rosary", 2, "rose"},
    {3, "palace", 2, "shovel"},
    {3, "raccoon", 2, "map"},
    {3, "bottle", 2, "boat"},
    {3, "married", 2, "house"},
};

// At level 3 a child outside Chile gets only two of these rows, heavy and panda, which just covers
// the two wins asked for there. Before a row is taken out, count what is left for both countries.
constexpr SumRow kSums3[] = {
    {1, "pink", 2, "rose", Chile},
    {1, "pinata", 2, "pineapple", Elsewhere},
    {1, "braid", 1, "train"},
    {1, "frame", 1, "sea"},
    {2, "bedside_table", 2, "candle", Chile},
    {2, "dove", 2, "wood_stick", Elsewhere},
    {2, "strainer", 2, "tail"},
    {2, "dining_room", 2, "eat"},
    {3, "toilet_pump", 2, "soup", Chile},
    {3, "heavy", 2, "weight"},
    {3, "panda", 1, "bread"},
};

const Variant kVariants[] = {
    {"LIN_VIS_Objects_Syllables_1",
     "RSMSP1",
     "ZUQ2_OBS1",
     TQMODE::ZUQ2,
     true,
     {2, 3, 3},
     kSums1,
     {"cheese", "butterfly"}},
    {"LIN_VIS_Objects_Syllables_2",
     "RSMSP2",
     "ZUQ2_OBS2",
     TQMODE::ZUQ2,
     false,
     {2, 3, 3},
     kSums2,
     {"bear", "butterfly"}},
    {"LIN_VIS_Objects_Syllables_3",
     "RSMSP3",
     "ZUQ3_OBS3",
     TQMODE::ZUQ3,
     false,
     {2, 3, 2},
     kSums3,
     {"bear", "tomato"}},
};

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

SyllablePlus::SyllablePlus(int level, std::string answerId, int syllableToUse, std::string objectId)
    : level(level), word(level, std::move(answerId)), experience(level, std::move(objectId)) {
  // With 3 syllables, index 2 gives the last one and index 1 joins the second and third. With 2
  // syllables, index 2 is cut to 1, the last again. The word must have at least one syllable,
  // since a count of 0 would give -1.
  const auto from = word.syllables.begin() + std::min(syllableToUse, word.GetSyllablesCount() - 1);
  syllable = syllableToUse == 0 ? *from : Text::Join({from, word.syllables.end()});
}

std::vector<SyllablePlus> Variant::Sums() const {
  std::vector<SyllablePlus> sums;
  for (const SumRow& row : rows) {
    // Drops the rows of the other side: in Chile those marked Elsewhere, and otherwise those
    // marked Chile. Anywhere equals neither, so it stays.
    if (row.where == (Country::FromChile() ? Elsewhere : Chile)) continue;
    sums.emplace_back(row.level, row.answer, row.syllable, row.object);
  }
  return sums;
}

std::vector<SylWord> Variant::Fillers() const {
  const Ids first{"chocolate", "island", "rocket",  "volcano", "monkey",
                  "bat",       "camel",  "piranha", "tomato"};
  Ids second{"hippopotamus", "nest",   "xylophone_cl", "planet",    "dinosaur", "pig",
             "penguin",      "horse",  "harp",         "drum",      "fiddle",   "microphone",
             "microscope",   "rabbit", "sun",          "calculator"};
  // Added before the lists are put into levels, so that these words count as second-level ones.
  second.insert(second.end(), ownFillers.begin(), ownFillers.end());
  const Ids third = syllable_games::LastLevelFillers(
      {"boat", "ear", Local("avocado", "magnifier"), Local("car", "spoon")});
  return syllable_games::WordsByLevel({first, second, third});
}

}  // namespace brinko::objects_syllables

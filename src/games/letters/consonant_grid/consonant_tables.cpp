/*
 * Holds the word tables of the three consonant games and the rules that read them. A Variant fixes
 * the position asked about, and from it and the edition come the grid's letters, the pairs to find
 * and the candidate fillers. FairFillers then strikes out, through HasAt, the candidates that
 * would also be right for the chosen consonant. Locks is separate and turns the stars of a row of
 * letters into padlocks. Nothing here keeps state, so the same arguments give the same tables.
 */
#include "games/letters/consonant_grid/consonant_tables.h"

#include <algorithm>

#include "core/texts.h"
#include "platform/base/errors.h"

namespace brinko::consonant_grid {
namespace {

using Groups = std::vector<ConsonanticGroup>;

// The slug is the key by which a game finds its row. The card prefix must keep a four-character
// lead, which registration replaces to name the general card, and the worm number completes a
// texture name, such as "textures/worm_2".
const Variant kVariants[] = {
    {"LIN_VIS_Grid_Initial_Consonantal_1", Position::Initial, "UAC_RCIP",
     "companion_select_object_that_name_starts_with_sound", 1, "ZUQ2_GIC1"},
    {"LIN_VIS_Grid_Medial_Consonantal_1", Position::Medial, "UAC_RCMP",
     "companion_select_object_that_name_medial_sound", 2, "ZUQ2_GMC1"},
    {"LIN_VIS_Grid_Final_Consonantal_1", Position::Final, "UAC_RCFP",
     "companion_select_object_that_name_final_sound", 3, "ZUQ2_GFC1"},
};

/// Three groups of a level from three words, each pair of them once.
Groups Pairs(const std::string& letter, int level, const std::string& a, const std::string& b,
             const std::string& c) {
  // From a, b and c come a+b, a+c and c+b, so every word is asked in two of the three turns.
  return {{letter, level, {a, b}}, {letter, level, {a, c}}, {letter, level, {c, b}}};
}

// The words are ids for pictures, sounds and texts, not what the child hears. They are sorted by
// their Spanish names: "seal" belongs to F as "foca". Check that name, not the id, when adding a
// word.
Groups InitialGroups(Edition edition) {
  const Groups all = {
      {"F", 1, {"seal", "fire"}},
      {"F", 2, {"flute", "ghost"}},
      {"C", 1, {"heart", "cactus"}},
      {"C", 2, {"horse", "coconut"}},
      {"G", 1, {"cat", "worm"}, "1"},
      {"G", 2, {"balloon", "gorilla"}, "1"},
      {"B", 1, {"boat", "whale"}},
      {"B", 2, {"bottle", "blouse"}},
      {"R", 1, {edition == Edition::Chile ? "racquet" : "frog", "mouse"}},
      {"R", 2, {"rhino", "robot"}},
      {"V", 1, {"candle", "cow"}},
      {"V", 2, {"fiddle", "volcano"}},
  };
  return all;
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

// The order is that of the grid, and also the order in which letters unlock, since Locks reads it
// from left to right. A letter marked true is never padlocked.
std::vector<GridLetter> Variant::Letters(Edition edition) const {
  switch (position) {
    case Position::Initial:
      if (edition == Edition::Chile) return {{"F", true}, {"C", true}, {"G"}, {"B"}, {"R"}, {"V"}};
      if (edition == Edition::Workbook) return {{"G"}, {"B"}, {"R"}, {"V"}};
      return {{"F", true}, {"C", true}};
    case Position::Medial:
      return {{"P", true}, {"M", true}};
    case Position::Final:
      return {{"S", true}, {"L", true}, {"N", true}};
  }
  return {};
}

std::vector<ConsonanticGroup> Variant::Groups(Edition edition) const {
  // Qualified because, within this member, the bare name means the function and not the vector
  // type.
  consonant_grid::Groups groups;
  const auto add = [&](const consonant_grid::Groups& more) {
    groups.insert(groups.end(), more.begin(), more.end());
  };
  switch (position) {
    case Position::Initial:
      // Only the consonants that the edition's grid offers.
      for (const ConsonanticGroup& group : InitialGroups(edition)) {
        // Of the twelve initial groups, Chile keeps all, the workbook eight (G, B, R and V) and
        // the others four (F and C). Adding a letter to Letters therefore also needs its groups in
        // the table, or its turns find no words.
        const std::vector<GridLetter> letters = Letters(edition);
        if (std::ranges::find(letters, group.letterLevel, &GridLetter::letter) != letters.end())
          groups.push_back(group);
      }
      break;
    case Position::Medial:
      add(Pairs("P", 1, "shoe", "pencil", "butterfly"));
      add(Pairs("P", 2, "snake", "trumpet", "jupiter"));
      add(Pairs("M", 1, "tomato", "camel", "drum"));
      add(Pairs("M", 2, "hat", "mushroom", "palm"));
      break;
    case Position::Final: {
      const std::string bus = edition == Edition::Chile ? "bus" : "autobus";
      // Outside Chile "three" serves both levels. The pairs still differ, as in "autobus+three"
      // and "venus+three", so the record of used pairs keeps them apart.
      const std::string x = edition == Edition::Chile ? "centipede" : "three";
      add({{"S", 1, {bus, "three"}}, {"S", 1, {bus, "cactus"}}, {"S", 1, {"three", "cactus"}}});
      add({{"S", 2, {"venus", x}}, {"S", 2, {"rainbow", x}}, {"S", 2, {"venus", "rainbow"}}});
      add(Pairs("L", 1, "sun", "tree", "brush"));
      add(Pairs("L", 2, "salt", "clover", "blue"));
      add(Pairs("N", 1, "lion", "mouse", "airplane"));
      add(Pairs("N", 2, "heart", "truck", "dolphin"));
      break;
    }
  }
  return groups;
}

// Candidates for every consonant of the position, not yet checked against the one being asked.
// "chocolate" may appear beside F, but FairFillers drops it for C.
std::vector<std::string> Variant::Fillers(Edition edition) const {
  switch (position) {
    case Position::Initial:
      return {"clock",      "trumpet",
              "dolphin",    "bull",
              "pineapple",  "whistle",
              "dove",       "chocolate",
              "monkey",     "bat",
              "piranha",    "tomato",
              "nest",       "xylophone_cl",
              "planet",     "dinosaur",
              "bear",       "microphone",
              "microscope", "penguin",
              "sun",        edition == Edition::Chile ? "tambourine" : "trouser"};
    case Position::Medial:
      return {"flower",     "clock",        "dolphin", "bull",     "pineapple", "horse",
              "whistle",    "chocolate",    "rocket",  "monkey",   "bat",       "piranha",
              "nest",       "xylophone_cl", "planet",  "dinosaur", "bear",      "calculator",
              "microphone", "pig",          "penguin", "rabbit",   "sun"};
    case Position::Final:
      return {"flower",       "clock",      "bull",      "pineapple", "horse",
              "whistle",      "dove",       "chocolate", "rocket",    "monkey",
              "bat",          "camel",      "piranha",   "tomato",    "nest",
              "xylophone_cl", "planet",     "dinosaur",  "bear",      "calculator",
              "microphone",   "microscope", "pig",       "penguin",   "rabbit"};
  }
  return {};
}

// Compares in lower case, with the word's accents removed, so "Ratón" ends in N.
bool HasAt(const Text& word, const Text& consonant, Position position) {
  const Text plain = word.ToLower().StripAccents();
  const Text letter = consonant.ToLower();
  // Besides ruling out words too short to have distinct places, this keeps the length below from
  // going negative.
  if (plain.Length() < 2) return false;
  switch (position) {
    case Position::Initial:
      return plain.First() == letter;
    case Position::Medial:
      // The inside of the word without its first and last letters: "tomate" gives "omat", which
      // has M. A letter at an end doesn't count by itself, but one that is also inside does.
      return plain.Substring(1, plain.Length() - 2).Contains(letter);
    case Position::Final:
      return plain.Last() == letter;
  }
  return false;
}

// The start is tested for every position, so a word that begins with P is refused in the medial
// game even when it has no P inside. The order of the list is kept; the caller shuffles it.
std::vector<std::string> FairFillers(const std::vector<std::string>& fillers, const Text& consonant,
                                     Position position) {
  std::vector<std::string> fair;
  for (const std::string& id : fillers) {
    // The test needs the displayed name, because the id is in another language and its letters
    // prove nothing.
    const Text name = Texts::GetTextNameCharacter(id);
    // A filler with the consonant in the asked place would be a right answer scored wrong.
    if (HasAt(name, consonant, Position::Initial) || HasAt(name, consonant, position)) continue;
    fair.push_back(id);
  }
  return fair;
}

// Walks the row with one flag that says whether progress stops here. For four letters not marked
// open, stars {2, 1, 0, 0} leave the first two open and lock the rest; {2, 2, 0, 0} opens the
// third as well. With no stars at all, the first letter is open.
std::vector<bool> Locks(const std::vector<GridLetter>& letters, const std::vector<int>& stars) {
  std::vector<bool> locked;
  bool lockEverythingAfter = false;
  for (int index = 0; index < Count(letters); ++index) {
    const int count = At(stars, index);
    if (count > 0) {
      // A letter with a star is never locked again. One star holds back what follows, while two or
      // more clear the flag, even if an earlier letter had set it.
      lockEverythingAfter = count == 1;
      locked.push_back(false);
    } else if (!lockEverythingAfter) {
      // The first letter without stars is the next to play: it opens, and those after it wait.
      lockEverythingAfter = true;
      locked.push_back(false);
    } else {
      locked.push_back(!letters[index].open);
    }
  }
  return locked;
}

}  // namespace brinko::consonant_grid

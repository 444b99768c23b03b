#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace brinko::consonant_grid {

enum class Position { Initial, Medial, Final };

/// A consonant of the grid. An open one is never locked.
struct GridLetter {
  std::string letter;
  bool open = false;
};

/// Two words that have the consonant in the asked place, for one turn of a level.
struct ConsonanticGroup {
  std::string letterLevel;
  int level = 1;
  std::array<std::string, 2> words;
  /// The suffix of the consonant's sound: "1" plays "g_1".
  std::string soundVariation;
};

/// The edition of the tables: Chile's, the workbook's that begins with G, or any other.
enum class Edition { Chile, Workbook, Other };

/// One activity of the game, for one position of the consonant.
struct Variant {
  std::string slug;
  Position position;
  /// The prefix of each consonant's card, as "UAC_RCIP" for "UAC_RCIPF".
  std::string cardPrefix;
  std::string instruction;
  int worm;
  /// The hub of the workbook page that leads to it.
  std::string hub;

  std::vector<GridLetter> Letters(Edition edition) const;
  std::vector<ConsonanticGroup> Groups(Edition edition) const;
  std::vector<std::string> Fillers(Edition edition) const;
};

std::span<const Variant> Variants();

/// Whether the word has the consonant in that place; for the middle, anywhere but its ends.
bool HasAt(const Text& word, const Text& consonant, Position position);

/// The filler words that may join a turn of that consonant: no name of them has it in the asked
/// place, nor at the start.
std::vector<std::string> FairFillers(const std::vector<std::string>& fillers, const Text& consonant,
                                     Position position);

/// Which consonants of the grid are locked, by the stars of each. The first without stars is open;
/// each later one without stars is locked, unless the table opens it, until one with two or three
/// stars opens the next; one with a single star keeps those after it locked.
std::vector<bool> Locks(const std::vector<GridLetter>& letters, const std::vector<int>& stars);

}  // namespace brinko::consonant_grid

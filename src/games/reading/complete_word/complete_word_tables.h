#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"

namespace brinko::complete_word {

/// What fills a gap: a syllable with g, or an adjective.
enum class Group {
  GE,
  GUE,
  GUUE,
  GI,
  GUI,
  GUUI,
  RED_F,
  ROUND_F,
  SHINY,
  OPENED,
  FOLDED_F,
  SMALL_F,
  PINK_F,
  DIRTY,
  CLOSED,
  WET_S_F,
  BIG,
  OVAL_D,
  ROUND_2,
  SMALL,
  RED,
  LIGHT_BLUE
};

/// In capitals, as in "GUUE".
std::string_view NameOf(Group group);
/// In lower case, as its clip and its word are named: "guue", "light_blue".
std::string KeyOf(Group group);
/// The groups that a board offers when `answer` fills the gap.
std::vector<Group> OfferedWith(Group answer);

/// A word cut into parts at "-", or the key of a phrase so cut, of which one part is hidden.
struct CompleteWord {
  int level = 0;
  std::string_view id;
  std::string_view split;
  int hidePosition = 0;
  Group answer = Group::GE;
};

struct Variant {
  std::string_view slug;
  /// The words are Spanish and cut around their syllable with g; otherwise `split` is the key of
  /// a phrase of the app's language that is missing its adjective.
  bool spanishWords = true;
  std::vector<int> levels;
  std::span<const CompleteWord> words;
  std::string_view instruction;
  /// The cards are "UAC_" and this, followed by the answer's group where `cardByGroup`.
  std::string_view cardCode;
  bool cardByGroup = true;

  std::string CardOf(Group answer) const;
  CardRows Cards() const;
};

std::span<const Variant> Variants();

/// The word's picture: most are named by the word.
std::string PictureOf(std::string_view id);

}  // namespace brinko::complete_word

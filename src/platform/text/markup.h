#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace brinko {

/// What the tags around a character ask for.
struct CharacterFormat {
  std::optional<Color> color;
  std::optional<Color> mark;
  /// The character's em is the text's size times `sizeFactor`, plus `sizeOffset`.
  float sizeFactor = 1;
  float sizeOffset = 0;
  bool bold = false;
  bool underline = false;
  /// An index into the text's links, or -1.
  int link = -1;

  float Em(float textSize) const { return std::max(0.0f, textSize * sizeFactor + sizeOffset); }
};

struct MarkedCharacter {
  char32_t code = 0;
  /// Its index, by character, in the text with its tags.
  int sourceIndex = 0;
  CharacterFormat format;
};

/// A stretch of displayed characters between link tags.
struct TextLink {
  std::string id;
  int first = 0;
  int count = 0;
};

/// A text with its tags read:
///
///     <color=red> <color=#RRGGBB> <color="#RRGGBBAA"> <#RRGGBB>   </color>
///     <size=12> <size=150%> <size=+2>   </size>
///     <b> </b>   <u> </u>   <mark=#RRGGBBAA> </mark>   <link="id"> </link>
///
/// Tags nest and may stay open. Anything else between angle brackets is shown as it stands.
struct Markup {
  std::vector<MarkedCharacter> characters;
  std::vector<TextLink> links;

  static Markup Parse(std::string_view text, bool obeyTags = true);
};

/// The text as a reader sees it.
std::string StripTags(std::string_view text);

}  // namespace brinko

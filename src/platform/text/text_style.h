#pragma once

#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace brinko {

enum class Typeface : uint8_t { Print, PrintBold, Handwriting };

enum class TextAlign : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

/// All that decides where the characters of a text go. Lengths are in the units of its box.
struct TextStyle {
  Typeface font = Typeface::Print;
  /// The em. A line of print is 1.25 em high, and a line of handwriting 1.5 em.
  float fontSize = 10;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  /// Whether tags are obeyed; see markup.h.
  bool richText = true;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// Room added after each character, in ems.
  float letterSpacing = 0;
  /// Takes the largest size from `minSize` to `maxSize` that fits the box with no word split.
  bool bestFit = false;
  float minSize = 3;
  /// 0 stands for `fontSize`, so that best fit alone only ever shrinks a text.
  float maxSize = 0;

  bool operator==(const TextStyle&) const = default;
};

/// Drawn behind the letters, and faded with them. Lengths are in the units of the text's box.
struct TextEffects {
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset{0, -0.6f};
  Color shadowColor = kClear;

  bool operator==(const TextEffects&) const = default;
};

}  // namespace brinko

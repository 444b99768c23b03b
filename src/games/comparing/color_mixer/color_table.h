#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace brinko::colormix {

enum class ColorName {
  yellow,
  blue,
  red,
  green,
  orange,
  purple,
  yellow_orange,
  red_orange,
  red_purple,
  blue_purple,
  blue_green,
  yellow_green
};

enum class ColorCategory { primary, secondary, tertiary };

/// A paint: its display colour, its category and, for a mixed one, the two paints that make it.
class ColorObject final {
 public:
  explicit ColorObject(ColorName name);

  ColorName colorName;
  ColorCategory colorCategory;
  Color color;
  std::optional<std::array<ColorName, 2>> mix;

  /// As written, "yellow_orange", with `ignoreCountry`; otherwise the key of its word and its clip,
  /// which for purple in Chile is "purple_cl".
  std::string GetColorName(bool ignoreCountry) const;
  /// Whether mixing it with another paint makes `target`.
  bool MixesInto(const ColorObject& target) const;
};

using Paint = std::shared_ptr<const ColorObject>;

/// The twelve paints by category; each table has its own.
class ColorTypes final {
 public:
  ColorTypes();

  std::vector<Paint> primary;
  std::vector<Paint> secondary;
  std::vector<Paint> tertiary;

  std::vector<Paint>& Of(ColorCategory category);
  Paint GetRandomColor(ColorCategory category);
};

std::string NameOf(ColorName name);

}  // namespace brinko::colormix

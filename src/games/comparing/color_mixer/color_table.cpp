/*
 * Holds the fixed data of the paints and answers which of them go into a mixture. Each paint
 * copies its row of the table when it is made, and a ColorTypes groups shared paints into one list
 * per category, from which a game picks. Mixing goes by the names in the row, not by blending
 * display colours.
 */
#include "games/comparing/color_mixer/color_table.h"

#include "core/country.h"
#include "platform/base/random.h"

namespace brinko::colormix {
namespace {

struct Row {
  ColorName name;
  std::string_view id;
  ColorCategory category;
  uint32_t rgb;
  std::optional<std::array<ColorName, 2>> mix;
};

using enum ColorName;
using enum ColorCategory;

// Rows stand in the order of ColorName, because RowOf uses the enum's value as the index: orange
// has value 4 and so reads the fifth row. A name added or moved in one must be added or moved in
// the other.
constexpr Row kRows[] = {
    {yellow, "yellow", primary, 0xFFFF00, std::nullopt},
    {blue, "blue", primary, 0x0000FF, std::nullopt},
    {red, "red", primary, 0xFF0000, std::nullopt},
    {green, "green", secondary, 0x00FF00, std::array{yellow, blue}},
    {orange, "orange", secondary, 0xFF8000, std::array{yellow, red}},
    {purple, "purple", secondary, 0x800080, std::array{red, blue}},
    {yellow_orange, "yellow_orange", tertiary, 0xFFC700, std::array{yellow, orange}},
    {red_orange, "red_orange", tertiary, 0xF43700, std::array{red, orange}},
    {red_purple, "red_purple", tertiary, 0xE60080, std::array{red, purple}},
    {blue_purple, "blue_purple", tertiary, 0x404D9C, std::array{blue, purple}},
    {blue_green, "blue_green", tertiary, 0x0097BE, std::array{blue, green}},
    {yellow_green, "yellow_green", tertiary, 0x75BB00, std::array{yellow, green}},
};

const Row& RowOf(ColorName name) {
  return kRows[static_cast<int>(name)];
}

}  // namespace

std::string NameOf(ColorName name) {
  return std::string(RowOf(name).id);
}

ColorObject::ColorObject(ColorName name)
    : colorName(name),
      colorCategory(RowOf(name).category),
      color(Color::Hex(RowOf(name).rgb)),
      mix(RowOf(name).mix) {}

std::string ColorObject::GetColorName(bool ignoreCountry) const {
  std::string name = NameOf(colorName);
  if (!ignoreCountry && colorName == purple && Country::FromChile()) name += "_cl";
  return name;
}

bool ColorObject::MixesInto(const ColorObject& target) const {
  if (!target.mix) return false;
  // The country is ignored here, or purple in Chile would be "purple_cl" and match no parent of
  // red_purple. Yellow mixes into yellow_orange, blue does not.
  const std::string own = GetColorName(true);
  return own == NameOf((*target.mix)[0]) || own == NameOf((*target.mix)[1]);
}

ColorTypes::ColorTypes() {
  for (const ColorName name : {red, yellow, blue})
    primary.push_back(std::make_shared<ColorObject>(name));
  for (const ColorName name : {green, orange, ColorName::purple}) {
    secondary.push_back(std::make_shared<ColorObject>(name));
  }
  for (const ColorName name :
       {yellow_orange, red_orange, red_purple, blue_purple, blue_green, yellow_green}) {
    tertiary.push_back(std::make_shared<ColorObject>(name));
  }
}

std::vector<Paint>& ColorTypes::Of(ColorCategory category) {
  // The enumerators are qualified because, inside the class, the plain names mean the vectors.
  return category == ColorCategory::primary     ? primary
         : category == ColorCategory::secondary ? secondary
                                                : tertiary;
}

Paint ColorTypes::GetRandomColor(ColorCategory category) {
  return Random::Pick(Of(category));
}

}  // namespace brinko::colormix

/*
 * Picks colours from three fixed palettes: at random, in turn, by name, or as the mix of two
 * primaries. The turns are indices in a service of the world, one for each palette, so that taking
 * a colour from one leaves the others where they were. The functions that return text format the
 * result of their colour counterparts, and so the sequential one uses up a turn too.
 */
#include "shell/palettes.h"

#include <span>

#include "platform/base/random.h"
#include "platform/scene/world.h"

namespace brinko::UIViewsController {
namespace {

using Palette = std::span<const NamedColor>;

struct Turns final : Service {
  int primary = 0;
  int secondary = 0;
  int product = 0;
};

Color TakeInTurn(Palette palette, int& index) {
  // The exchange yields the old index while storing the next: in a palette of three, index 2 gives
  // the last colour and leaves 0.
  return palette[std::exchange(index, (index + 1) % Count(palette))].color;
}

Color Named(Palette palette, std::string_view name) {
  const auto found = std::ranges::find(palette, name, &NamedColor::colorName);
  return found != palette.end() ? found->color : Color::Hex(0xFF00FF);
}

std::string OpaqueHex(Color color, bool withGato) {
  // The alpha is written as FF whatever the colour itself holds.
  return (withGato ? "#" : "") + color.ToHex() + "FF";
}

}  // namespace

Color GetColorPrimaryRandom() {
  return Random::Pick(colorsPrimary).color;
}

Color GetColorSecondaryRandom() {
  return Random::Pick(colorsSecondary).color;
}

Color GetColorBrinkoRandom() {
  return Random::Pick(colorsBrinqo).color;
}

Color GetColorPrimarySecuencial() {
  return TakeInTurn(colorsPrimary, World::Get<Turns>().primary);
}

Color GetColorBrinkoSecuencial() {
  return TakeInTurn(colorsBrinqo, World::Get<Turns>().product);
}

std::string GetColorBrinkoSecuencialHEX(bool withGato) {
  return OpaqueHex(GetColorBrinkoSecuencial(), withGato);
}

Color GetColorSecondarySecuencial(const std::vector<Color>& exclude) {
  int& index = World::Get<Turns>().secondary;
  Color candidate = TakeInTurn(colorsSecondary, index);
  // Each colour stepped over uses up its turn. With green next and {green, purple} excluded, green
  // gives way to purple and purple to orange. The order of the list matters, as an earlier entry
  // is not compared again.
  for (const Color excluded : exclude) {
    if (excluded == candidate) candidate = TakeInTurn(colorsSecondary, index);
  }
  return candidate;
}

void SetColorSequentialIndexRandom() {
  World::Get<Turns>().product = Random::Range(0, Count(colorsBrinqo));
}

Color GetColorSecondary(Color primary1, Color primary2) {
  struct Mix {
    std::string_view first, second, result;
  };
  constexpr Mix kMixes[]{
      {"red", "yellow", "orange"}, {"red", "blue", "purple"}, {"yellow", "blue", "green"}};
  for (const Mix& mix : kMixes) {
    const Color first = Named(colorsPrimary, mix.first);
    const Color second = Named(colorsPrimary, mix.second);
    // Each pair stands once in the table, so both orders are tried. The match is exact: the
    // product palette's red is not the primary red, and mixing it gives black.
    if ((primary1 == first && primary2 == second) || (primary1 == second && primary2 == first)) {
      return Named(colorsSecondary, mix.result);
    }
  }
  return kBlack;
}

Color GetColorBrinko(std::string_view color) {
  return Named(colorsBrinqo, color);
}

std::string GetColorBrinkoHex(std::string_view color, bool withGato) {
  return OpaqueHex(GetColorBrinko(color), withGato);
}

}  // namespace brinko::UIViewsController

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace brinko::UIViewsController {

struct NamedColor {
  std::string_view colorName;
  Color color;
};

inline constexpr std::array colorsPrimary{NamedColor{"red", Color::Bytes(224, 0, 37)},
                                          NamedColor{"yellow", Color::Bytes(249, 245, 0)},
                                          NamedColor{"blue", Color::Bytes(7, 105, 178)}};
inline constexpr std::array colorsSecondary{NamedColor{"green", Color::Bytes(0, 159, 61)},
                                            NamedColor{"purple", Color::Bytes(180, 0, 125)},
                                            NamedColor{"orange", Color::Bytes(255, 127, 39)}};
inline constexpr std::array colorsBrinqo{NamedColor{"green", Color::Bytes(22, 204, 145)},
                                         NamedColor{"yellow", Color::Bytes(242, 195, 2)},
                                         NamedColor{"red", Color::Bytes(244, 105, 58)},
                                         NamedColor{"blue", Color::Bytes(75, 157, 254)}};

Color GetColorPrimaryRandom();
Color GetColorSecondaryRandom();
Color GetColorBrinkoRandom();

/// These give a palette's colours in turn; the turn carries on from scene to scene.
Color GetColorPrimarySecuencial();
Color GetColorBrinkoSecuencial();
std::string GetColorBrinkoSecuencialHEX(bool withGato);
/// Steps over the colours of `exclude`, looking at each once and in order.
Color GetColorSecondarySecuencial(const std::vector<Color>& exclude = {});
/// Moves the product palette's turn to a random colour.
void SetColorSequentialIndexRandom();

/// The mix of two different primaries; black for any other pair.
Color GetColorSecondary(Color primary1, Color primary2);

/// Magenta for an unknown name.
Color GetColorBrinko(std::string_view color);
/// "RRGGBBAA", after a "#" when `withGato`.
std::string GetColorBrinkoHex(std::string_view color, bool withGato);

}  // namespace brinko::UIViewsController

#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/render/texture.h"

namespace brinko {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

inline void PrintTo(Color color, std::ostream* out) {
  *out << color.ToHex() << " alpha " << color.a;
}

inline testing::Matcher<Color> Shows(Color color, float tolerance = 0.02f) {
  using testing::Field;
  using testing::FloatNear;
  return AllOf(Field("r", &Color::r, FloatNear(color.r, tolerance)),
               Field("g", &Color::g, FloatNear(color.g, tolerance)),
               Field("b", &Color::b, FloatNear(color.b, tolerance)),
               Field("a", &Color::a, FloatNear(color.a, tolerance)));
}

/// 16 pixels square.
inline Asset<Texture> TwoTone(Color bottom, Color top) {
  auto texture = MakeAsset<Texture>(16, 16, bottom);
  std::ranges::fill(texture->EditPixels().subspan(128), Pixel::From(top));
  return texture;
}

}  // namespace brinko

#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "platform/render/texture.h"

namespace brinko {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// Software GL as Debian builds it for ARM rounds otherwise than its build for x86: its filtering
/// by a level further from what the processor paints (which paints the very same bytes on both),
/// and a part that the scissor cuts out of a frame by up to two levels from the same part drawn
/// whole, where on x86 it gives the same bytes.
#if defined(__aarch64__)
inline constexpr int kGlRoundsFurther = 1;
inline constexpr int kGlRoundsWithinScissor = 2;
#else
inline constexpr int kGlRoundsFurther = 0;
inline constexpr int kGlRoundsWithinScissor = 0;
#endif

/// Whether the two pictures are the same to within `levels` in each channel of each pixel.
inline bool WithinLevels(const Texture& one, const Texture& other, int levels) {
  return one.Area() == other.Area() &&
         std::ranges::equal(one.Pixels(), other.Pixels(), [&](Pixel a, Pixel b) {
           return std::abs(a.r - b.r) <= levels && std::abs(a.g - b.g) <= levels &&
                  std::abs(a.b - b.b) <= levels && std::abs(a.a - b.a) <= levels;
         });
}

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

/*
 * Picks and mixes colours by how bright they look, so that text stays readable on them.
 */
#include "theme/palette.h"

#include "platform/base/math.h"

namespace brinko::theme {
namespace {

// Undoes the sRGB curve before weighting the channels; black gives 0 and white 1. Alpha is
// ignored.
float Luminance(Color color) {
  const auto linear = [](float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

float Contrast(Color a, Color b) {
  const float ratio = (Luminance(a) + 0.05f) / (Luminance(b) + 0.05f);
  // The order of the two colours does not matter.
  return std::max(ratio, 1 / ratio);
}

Color TextOn(Color background) {
  return Contrast(kWhite, background) > Contrast(kInk, background) ? kWhite : kInk;
}

Color Darker(Color color, float share) {
  // Ink takes on the colour's own alpha, so mixing leaves the transparency as it was.
  return Lerp(color, kInk.WithAlpha(color.a), share);
}

Color Lighter(Color color, float share) {
  return Lerp(color, kWhite.WithAlpha(color.a), share);
}

}  // namespace brinko::theme

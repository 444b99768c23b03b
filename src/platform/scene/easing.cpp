/*
 * Maps a share of time to a share of the way, building three forms of each curve family from one
 * "in" function. Eased settles the ends and the three single curves first, then picks a family and
 * a form from the enum's number.
 */
#include "platform/scene/easing.h"

#include <array>

#include "platform/base/math.h"

namespace brinko {
namespace {

float BounceOut(float t) {
  struct Hop {
    float end, middle, floor;
  };
  constexpr Hop kHops[] = {
      {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  // For t = 0.5 this is 1.375, in the second hop: 0.125 squared plus 0.75 gives 0.765625.
  const float at = t * 2.75f;
  for (const Hop& hop : kHops) {
    if (at < hop.end) return (at - hop.middle) * (at - hop.middle) + hop.floor;
  }
  return 1;
}

// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kCurves{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // Exact ends are needed here: the exponential curve alone would give 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Punch ? 0 : 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Spring) return 1 - std::exp(-4 * t) * (1 - t) * std::cos(t * 3 * kPi);
  if (ease == Ease::Punch) return std::sin(t * 3 * kPi) * (1 - t) * 1.2f;

  // InOutCubic is 5, so family 1 and form 2. Linear and later values must have returned by now, as
  // they lie past the table.
  const auto curve = kCurves[static_cast<int>(ease) / 3];
  switch (static_cast<int>(ease) % 3) {
    case 0:
      return curve(t);
    case 1:
      return 1 - curve(1 - t);
    default:
      return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
  }
}

}  // namespace brinko

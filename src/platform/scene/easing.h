#pragma once

namespace brinko {

// clang-format off
enum class Ease {
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
  Linear,
  /// Overshoots and settles.
  Spring,
  /// Swings out to the target and back to the start.
  Punch,
};
// clang-format on

/// The share of the way that is covered at share `t` of the time. It may leave 0..1.
float Eased(Ease ease, float t);

}  // namespace brinko

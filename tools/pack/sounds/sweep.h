#pragma once

#include <vector>

#include "platform/audio/samples.h"

namespace brinko::pack {

/// A tone or a band of noise that glides through frequencies: the stuff of effects and ambience.
struct Sweep {
  enum class Shape { Pluck, Swell, Steady };

  bool noise = false;
  /// Passed at equal intervals; at least one.
  std::vector<float> hertz;
  float seconds = 0.2f;
  Shape shape = Shape::Pluck;
  /// Throbs this many times a second.
  float pulse = 0;
  /// From 0 for a pure tone to 1 for a reedy one.
  float buzz = 0;
};

Samples RenderSweep(const Sweep& sweep, int rate);

}  // namespace brinko::pack

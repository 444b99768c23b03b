#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brinko {

/// Decoded sound: one channel, values from -1 to 1.
struct Samples {
  std::vector<float> values;
  int rate = 22050;

  float Seconds() const { return static_cast<float>(static_cast<double>(values.size()) / rate); }
};

/// The loudness of speech and effects, as Loudness measures it: about -20 dB.
inline constexpr float kStandardLoudness = 0.1f;

/// The root mean square of the parts that are not pauses.
float Loudness(const Samples& samples);

/// Scales to that loudness, or as near as it gets without clipping.
void SetLoudness(Samples& samples, float loudness = kStandardLoudness);

/// Cuts the silence before and after the sound.
void TrimSilence(Samples& samples);

/// The value between two samples; silence outside them.
float ValueAt(std::span<const float> values, double index);

/// The same over `size` values that `at` gives by index.
template <class At>
float ValueAt(size_t size, double index, At&& at) {
  if (!(index >= 0 && index < static_cast<double>(size))) return 0;
  // Through a signed whole, which the processor converts in one step.
  const auto signedWhole = static_cast<int64_t>(index);
  const auto whole = static_cast<size_t>(signedWhole);
  const float value = at(whole);
  const float next = at(std::min(whole + 1, size - 1));
  const auto share = static_cast<float>(index - static_cast<double>(signedWhole));
  return value + (next - value) * share;
}

Samples Resample(const Samples& samples, int rate);

}  // namespace brinko

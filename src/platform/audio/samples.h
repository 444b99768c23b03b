#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brinko {

/// Decoded sound: one channel, values from -1 to 1.
struct Samples {
  /// A sound decoded from a file of more than `kPackedFrom` seconds, such as a piece of music,
  /// is held in `packed`, at half the memory, and `values` is then empty.
  static constexpr int kPackedFrom = 20;
  static constexpr float kPackedStep = 1.0f / 32767;

  std::vector<float> values;
  int rate = 22050;
  /// In steps of `kPackedStep`.
  std::vector<int16_t> packed;

  size_t Count() const { return packed.empty() ? values.size() : packed.size(); }
  float At(size_t index) const {
    return packed.empty() ? values[index] : static_cast<float>(packed[index]) * kPackedStep;
  }
  float Seconds() const { return static_cast<float>(static_cast<double>(Count()) / rate); }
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
float ValueAt(const Samples& samples, double index);

Samples Resample(const Samples& samples, int rate);

}  // namespace brinko

/*
 * Renders a gliding tone or band of noise sample by sample. RenderSweep finds the frequency for
 * each moment, takes a value from the oscillator or the noise filter, which both carry state from
 * one sample to the next, and scales it by the envelope.
 */
#include "tools/pack/sounds/sweep.h"

#include <numbers>
#include <random>

namespace brinko::pack {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEdgeSeconds = 0.005f;

float Envelope(const Sweep& sweep, float time) {
  const float progress = time / sweep.seconds;
  // Ramps of 5 ms at both ends bring the level down to zero, which avoids clicks.
  float level = std::min({1.0f, time / kEdgeSeconds, (sweep.seconds - time) / kEdgeSeconds});
  // Halfway through, a pluck is down to exp(-1.5) * 0.5, about 0.11.
  if (sweep.shape == Sweep::Shape::Pluck) level *= std::exp(-3 * progress) * (1 - progress);
  if (sweep.shape == Sweep::Shape::Swell) level *= std::sin(kPi * progress);
  if (sweep.pulse > 0) level *= 0.6f - 0.4f * std::cos(2 * kPi * sweep.pulse * time);
  return level;
}

class Oscillator final {
 public:
  float Next(float cyclesPerSample, float buzz) {
    // Adding to a kept phase lets the pitch change without a jump in the wave. The wrap does not
    // disturb the harmonics, as they are whole multiples.
    phase = std::fmod(phase + 2 * kPi * cyclesPerSample, 2 * kPi);
    float value = std::sin(phase);
    for (int harmonic = 2; buzz > 0 && harmonic <= 6; ++harmonic) {
      const auto multiple = static_cast<float>(harmonic);
      // Harmonics from half the sample rate up would fold back as false tones: 5000 Hz at 48000
      // keeps the fourth, 20000, and drops the fifth.
      if (multiple * cyclesPerSample < 0.5f) value += buzz * std::sin(multiple * phase) / multiple;
    }
    return value;
  }

 private:
  float phase = 0;
};

/// White noise through a state-variable band-pass filter.
class BandNoise final {
 public:
  float Next(float cyclesPerSample) {
    constexpr float kDamping = 0.7f;
    const float white = static_cast<float>(random() % 2001) / 1000 - 1;
    // The cap keeps the tangent away from its pole at 0.5.
    const float gain = std::tan(kPi * std::min(cyclesPerSample, 0.45f));
    const float passed = (band + gain * (white - low)) / (1 + gain * (gain + kDamping));
    low += 2 * gain * passed;
    band = 2 * passed - band;
    return passed;
  }

 private:
  // Default seeded, so each render starts with the same noise.
  std::minstd_rand random;
  float band = 0;
  float low = 0;
};

}  // namespace

Samples RenderSweep(const Sweep& sweep, int rate) {
  const auto perSecond = static_cast<float>(rate);
  Samples samples{std::vector<float>(static_cast<size_t>(sweep.seconds * perSecond)), rate};
  Oscillator tone;
  BandNoise noise;
  for (size_t i = 0; i < samples.values.size(); ++i) {
    const float time = static_cast<float>(i) / perSecond;
    // With three frequencies, stop runs from 0 towards 2 and is 1 halfway.
    const double stop = time / sweep.seconds * static_cast<float>(sweep.hertz.size() - 1);
    const float cycles = ValueAt(sweep.hertz, stop) / perSecond;
    samples.values[i] =
        Envelope(sweep, time) * (sweep.noise ? noise.Next(cycles) : tone.Next(cycles, sweep.buzz));
  }
  return samples;
}

}  // namespace brinko::pack

/*
 * Measures, scales, trims and resamples decoded sound. SetLoudness builds on Loudness and on the
 * peak, and Resample reads between samples through ValueAt.
 */
#include "platform/audio/samples.h"

#include <algorithm>
#include <cmath>

namespace brinko {
namespace {

constexpr float kHighestPeak = 0.89f;

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float value : samples.values)
    peak = std::max(peak, std::abs(value));
  return peak;
}

}  // namespace

float Loudness(const Samples& samples) {
  // Blocks of a twentieth of a second: 1102 values at 22,050 Hz. At least 1, or the loop would not
  // move on at very low rates.
  const size_t block = std::max(samples.rate / 20, 1);
  std::vector<double> powers;
  for (size_t start = 0; start < samples.values.size(); start += block) {
    const size_t end = std::min(start + block, samples.values.size());
    double sum = 0;
    for (size_t i = start; i < end; ++i)
      sum += samples.values[i] * samples.values[i];
    powers.push_back(sum / static_cast<double>(block));
  }
  if (powers.empty()) return 0;

  // A block more than 15 dB under the loudest is a pause or a dying tail.
  const double gate = std::ranges::max(powers) / 32;
  // The loudest block always stays, so the division below has a count of at least 1. In pure
  // silence the gate is 0 and nothing is removed.
  std::erase_if(powers, [gate](double power) { return power < gate; });
  const double total = std::accumulate(powers.begin(), powers.end(), 0.0);
  return static_cast<float>(std::sqrt(total / static_cast<double>(powers.size())));
}

void SetLoudness(Samples& samples, float loudness) {
  const float measured = Loudness(samples);
  // Silence has no gain that would reach the loudness, and dividing by it must be avoided.
  if (measured <= 0) return;
  // The smaller gain wins. From 0.05 to 0.1 asks for 2, but a peak of 0.6 allows only about 1.48.
  const float gain = std::min(loudness / measured, kHighestPeak / Peak(samples));
  for (float& value : samples.values)
    value *= gain;
}

void TrimSilence(Samples& samples) {
  // The floor follows the peak, so quiet recordings are not cut away: a peak of 0.5 gives 0.0025.
  // In pure silence nothing is above the floor, and the result is empty.
  const auto audible = [floor = Peak(samples) / 200](float value) {
    return std::abs(value) > floor;
  };
  auto& values = samples.values;
  values.erase(std::find_if(values.rbegin(), values.rend(), audible).base(), values.end());
  values.erase(values.begin(), std::ranges::find_if(values, audible));
}

float ValueAt(std::span<const float> values, double index) {
  return ValueAt(values.size(), index, [values](size_t at) { return values[at]; });
}

Samples Resample(const Samples& samples, int rate) {
  // Source values per result value: from 44,100 to 22,050 Hz the step is 2, and 1000 values become
  // 500.
  const double step = static_cast<double>(samples.rate) / rate;
  Samples result{.rate = rate};
  result.values.resize(static_cast<size_t>(static_cast<double>(samples.values.size()) / step));
  for (size_t i = 0; i < result.values.size(); ++i) {
    result.values[i] = ValueAt(samples.values, static_cast<double>(i) * step);
  }
  return result;
}

}  // namespace brinko

/*
 * Finds the strength of each frequency band by a radix-2 Fourier transform. Spectrum windows the
 * values and scatters them to bit-reversed places, from which Transform merges ever longer halves
 * in place. For real input the upper bins mirror the lower, so half are returned.
 */
#include "platform/audio/spectrum.h"

#include <bit>
#include <complex>
#include <numbers>

#include "platform/base/errors.h"

namespace brinko {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// In place, for input in bit-reversed order.
void Transform(std::span<std::complex<float>> bins) {
  for (size_t half = 1; half < bins.size(); half *= 2) {
    for (size_t k = 0; k < half; ++k) {
      const auto twiddle =
          std::polar(1.0f, -kTurn * static_cast<float>(k) / static_cast<float>(2 * half));
      for (size_t i = k; i < bins.size(); i += 2 * half) {
        const auto odd = bins[i + half] * twiddle;
        bins[i + half] = bins[i] - odd;
        bins[i] += odd;
      }
    }
  }
}

// Mirrors the index's bits: for size 8, 3 (011) gives 6 (110).
size_t Reversed(size_t index, size_t size) {
  size_t result = 0;
  for (size_t bit = 1; bit < size; bit *= 2)
    result = result * 2 + ((index & bit) != 0 ? 1 : 0);
  return result;
}

}  // namespace

std::vector<float> Spectrum(std::span<const float> values) {
  if (!std::has_single_bit(values.size()))
    throw ScriptError("A spectrum's size must be a power of two");
  const auto size = static_cast<float>(values.size());
  std::vector<std::complex<float>> bins(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    const float window = 1 - std::cos(kTurn * static_cast<float>(i) / size);
    bins[Reversed(i, values.size())] = values[i] * window;
  }
  Transform(bins);

  std::vector<float> amplitudes(values.size() / 2);
  // The window averages 1, so a sine of amplitude 1 centred on a band sums to size / 2 there and
  // comes out as 1.
  for (size_t i = 0; i < amplitudes.size(); ++i)
    amplitudes[i] = 2 * std::abs(bins[i]) / size;
  return amplitudes;
}

}  // namespace brinko

#pragma once

#include <span>
#include <vector>

namespace brinko {

/// The amplitudes of half as many equal bands as there are values, from 0 Hz to half the sample
/// rate, through a Hann window. The number of values must be a power of two.
std::vector<float> Spectrum(std::span<const float> values);

}  // namespace brinko

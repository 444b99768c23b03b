#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/base/color.h"
#include "platform/base/text.h"

/// The colours, names and icons of the eight intelligences.
namespace brinko::IntelligenceFacts {

inline constexpr std::array<std::string_view, 8> keysIntelligences = {
    "LIN", "MAT", "NAT", "VIS", "MUS", "KIN", "INTER", "INTRA"};

/// An unknown key gives the naturalist's colour.
Color GetColorIntelligences(std::string_view key);
/// In the order of the keys.
std::vector<Color> GetListColorsIntelligences();
/// The path of the built-in sprite; an unknown key gives a general icon.
std::string GetIconPathIntelligence(std::string_view key);
/// In English, as in "Linguistic".
std::string GetNameSlugIntelligence(INTELLIGENCE intelligence);
/// Localised. Empty unless the cube's number is from 1 to 8.
Text GetNameCubeIntelligenceByNumber(int cube);

}  // namespace brinko::IntelligenceFacts

#pragma once

#include <array>

#include "platform/base/color.h"

namespace brinko::theme {

/// Text on anything light.
inline constexpr Color kInk = Color::Hex(0x2B2D5C);
inline constexpr Color kSoftInk = Color::Hex(0x666A8F);
inline constexpr Color kPaper = Color::Hex(0xFFFDF7);
/// Empty tracks, rules and the borders of fields.
inline constexpr Color kMist = Color::Hex(0xDDE2F0);
inline constexpr Color kShade = kInk.WithAlpha(0.2f);
/// Dims what lies behind a window.
inline constexpr Color kVeil = kInk.WithAlpha(0.55f);

// Strong colours carry white text, and are readable as text on white.
inline constexpr Color kBlue = Color::Hex(0x1F6FD6);
inline constexpr Color kGreen = Color::Hex(0x12855B);
inline constexpr Color kRed = Color::Hex(0xD1432B);
inline constexpr Color kPurple = Color::Hex(0x7650D6);
inline constexpr Color kMagenta = Color::Hex(0xC93384);

// Light colours carry ink.
inline constexpr Color kYellow = Color::Hex(0xFFD34E);
inline constexpr Color kOrange = Color::Hex(0xFFB066);
inline constexpr Color kMint = Color::Hex(0x8FE3B8);
inline constexpr Color kSky = Color::Hex(0xA3D2FF);
inline constexpr Color kLilac = Color::Hex(0xD3BFFF);
inline constexpr Color kRose = Color::Hex(0xFFB8C6);

inline constexpr std::array kStrongColors{kBlue, kGreen, kRed, kPurple, kMagenta};
inline constexpr std::array kLightColors{kYellow, kMint, kSky, kRose, kLilac, kOrange};

/// From 1 (none) to 21 (black on white). Text needs 4.5.
float Contrast(Color a, Color b);
/// White or ink, whichever is easier to read there.
Color TextOn(Color background);
Color Darker(Color color, float share = 0.25f);
Color Lighter(Color color, float share = 0.7f);

}  // namespace brinko::theme

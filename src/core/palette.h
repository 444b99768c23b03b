#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/text.h"

namespace brinko {

struct BrinkoColor {
  std::string_view name;
  Color color;
};

/// The product's named colours, and those of the faces of its cubes.
namespace Palette {

inline constexpr BrinkoColor yellow{"yellow", Color::Hex(0xF7CE0D)};
inline constexpr BrinkoColor green{"green", Color::Hex(0x16CC90)};
inline constexpr BrinkoColor orange{"orange", Color::Hex(0xF7602C)};
inline constexpr BrinkoColor red{"red", Color::Hex(0xFF5B1A)};
inline constexpr BrinkoColor blue{"blue", Color::Hex(0x5297FD)};
inline constexpr BrinkoColor purple{"purple", Color::Hex(0xEE5EFD)};
inline constexpr BrinkoColor pink{"pink", Color::Hex(0xFF78C8)};
inline constexpr BrinkoColor grey{"grey", Color::Hex(0xE4E4E4)};
inline constexpr BrinkoColor dark_grey{"dark_grey", Color::Hex(0x8B8B8B)};
inline constexpr BrinkoColor green_light{"green_light", Color::Hex(0x16CC92, 0x3A / 255.0f)};
inline constexpr BrinkoColor red_light{"red_light", Color::Hex(0xF92F4A, 0x3A / 255.0f)};

inline constexpr std::array colorListAvatars = {yellow, green, orange, blue, purple, pink};
/// Absent for a colour that a profile cannot take.
std::optional<BrinkoColor> GetBrinkoColorAvatar(std::string_view name);

/// Green, yellow and red.
inline constexpr std::array cubeColors = {Color::Hex(0x16CC90), Color::Hex(0xF1C300),
                                          Color::Hex(0xF7452C)};
/// Whether a cube shows that number: 0 to 99.
bool IsNumberInCube(int number);
/// The place in `cubeColors`. A number or capital letter that no cube shows is green.
int GetColorNumber(int number);
Color GetNumberColorInCube(int number);
Color GetLetterColorInCube(const Text& letter);

}  // namespace Palette
}  // namespace brinko

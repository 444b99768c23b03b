/*
 * Reads colours from names or hex digits and writes them back as hex, going through whole bytes
 * either way.
 */
#include "platform/base/color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "platform/base/math.h"

namespace brinko {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"magenta", 0xFF00FF},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},   {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  // Names match in lower case only and before "#" is dropped, so "#red" is absent.
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Hex(rgb);
  }
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

  const size_t width = text.size() > 4 ? 2 : 1;
  std::array<unsigned, 4> channels{0, 0, 0, 255};
  for (size_t index = 0; index * width < text.size(); ++index) {
    const char* first = text.data() + index * width;
    // A character that is no hex digit ends the parse short, so "1g" is refused.
    if (std::from_chars(first, first + width, channels[index], 16).ptr != first + width) return {};
    // Repeats the digit: "8" becomes 8 * 17 = 136, or 0x88, and "f" becomes 255.
    if (width == 1) channels[index] *= 17;
  }
  return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

// Alpha is dropped, and a channel of 1.5 is written as FF.
std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace brinko

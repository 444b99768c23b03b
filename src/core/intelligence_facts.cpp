/*
 * Answers questions about the intelligences from one constant table. Colour and icon are found by
 * searching for the key, the English name by using the enumerator's value as an index. The list of
 * colours follows keysIntelligences, whose order differs from the table's. Cube names come from a
 * separate list of text keys, looked up when asked for.
 */
#include "core/intelligence_facts.h"

#include "core/records/find_by.h"
#include "core/texts.h"
#include "platform/base/errors.h"
#include "platform/base/strings.h"

namespace brinko::IntelligenceFacts {
namespace {

struct Row {
  std::string_view key;
  std::string_view name;
  Color color;
};

// In the order of INTELLIGENCE.
constexpr std::array<Row, 8> kRows = {{
    {"LIN", "Linguistic", Color::Hex(0xFF4953)},
    {"MAT", "Logical", Color::Hex(0xF6C600)},
    {"KIN", "Kinesthetic", Color::Hex(0x6C7EFF)},
    {"NAT", "Naturalistic", Color::Hex(0x00D593)},
    {"MUS", "Musical", Color::Hex(0xE83EFD)},
    {"VIS", "Visual", Color::Hex(0xFF4B00)},
    {"INTER", "Interpersonal", Color::Hex(0x32CBF4)},
    {"INTRA", "Intrapersonal", Color::Hex(0xFF64C2)},
}};

}  // namespace

Color GetColorIntelligences(std::string_view key) {
  const Row* row = FindBy(kRows, &Row::key, key);
  // The second call ends because "NAT" is in the table; without that row an unknown key would
  // recurse without end.
  return row ? row->color : GetColorIntelligences("NAT");
}

std::vector<Color> GetListColorsIntelligences() {
  std::vector<Color> colors;
  for (const std::string_view key : keysIntelligences)
    colors.push_back(GetColorIntelligences(key));
  return colors;
}

std::string GetIconPathIntelligence(std::string_view key) {
  const Row* row = FindBy(kRows, &Row::key, key);
  // "MAT" gives "UI/Menu/ui_icon_intelligence_logical": the suffix is the name, not the key, so
  // renaming a row also changes its path.
  return "UI/Menu/ui_icon_intelligence" + (row ? "_" + AsciiLower(row->name) : "");
}

std::string GetNameSlugIntelligence(INTELLIGENCE intelligence) {
  return std::string(At(kRows, static_cast<int>(intelligence)).name);
}

Text GetNameCubeIntelligenceByNumber(int cube) {
  static const std::vector<std::vector<std::string_view>> keysByCube = {
      {"ui_linguistic"},
      {"ui_musical"},
      {"ui_kinesthetic"},
      {"ui_naturalist"},
      {"ui_letters"},
      {"ui_visual"},
      {"ui_intrapersonal", "ui_interpersonal"},
      {"ui_logical"}};
  // Cubes count from 1 and the list from 0, so this check also guards the index below. Cube 7 has
  // two names, joined by a space.
  if (cube < 1 || cube > Count(keysByCube)) return {};
  std::vector<Text> names;
  for (const std::string_view key : keysByCube[cube - 1])
    names.push_back(Texts::GetTextUI(key));
  return Text::Join(names, " ");
}

}  // namespace brinko::IntelligenceFacts

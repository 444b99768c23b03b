/*
 * Finds an activity's definition among the text assets and parses it.
 */
#include "games/syllable_building/definitions.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"

namespace brinko::syllable_building {
namespace {

constexpr std::string_view kDefinitions = "Challenges/Definitions/ES/";

Asset<TextAsset> LoadText(std::string_view name) {
  return Resources::Load<TextAsset>(std::string(kDefinitions) + std::string(name));
}

}  // namespace

// Whether the regional asset loads decides the name. The plain name is returned without a check
// that it exists, so a missing definition shows up in DefinitionJson.
std::string DefinitionName(std::string_view slug, bool chile) {
  const std::string latam = std::string(slug) + "_latam";
  if (!chile && LoadText(latam)) return latam;
  return std::string(slug);
}

std::optional<Json> DefinitionJson(std::string_view name) {
  const Asset<TextAsset> asset = LoadText(name);
  if (!asset) return std::nullopt;
  return Json::Parse(asset->text);
}

}  // namespace brinko::syllable_building

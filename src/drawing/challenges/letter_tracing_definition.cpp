/*
 * Reads a tracing activity's definition from a built-in JSON asset, and derives from a letter and
 * a style the card and the picture that belong to it.
 */
#include "drawing/challenges/letter_tracing_definition.h"

#include <fmt/format.h>

#include "core/app_modes.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace brinko {

std::string LetterTracingGenericDefinition::CardOf(std::string_view letter) const {
  // With the prefix "card_", both "a" and "A" record on "card_A"; without the flag all letters
  // share one card.
  return achievementCardIsPrefix ? achievementCard + AsciiUpper(letter) : achievementCard;
}

std::optional<LetterTracingGenericDefinition> LetterTracingGenericDefinition::Load(
    std::string_view language, std::string_view slug) {
  // Only the language is put in upper case: "es" and "vowels" give
  // "Challenges/Definitions/ES/vowels".
  const std::string path = fmt::format("Challenges/Definitions/{}/{}", AsciiUpper(language), slug);
  const Asset<TextAsset> asset = Resources::Load<TextAsset>(path);
  if (!asset) return std::nullopt;
  const std::optional<Json> json = Json::Parse(asset->text);
  // Text that does not parse gives the same empty result as a missing asset, so a caller cannot
  // tell the two apart.
  if (!json) return std::nullopt;
  LetterTracingGenericDefinition definition;
  ReadJson(*json, definition);
  LogInfo("loaded definition {}", json->Dump());
  return definition;
}

LetterPaths::CursiveEdition CursiveEditionOfApp() {
  switch (AppModes::Instance().appType) {
    case APPTYPE::BRINKO:
      return LetterPaths::CursiveEdition::OwnProduct;
    case APPTYPE::TQ:
      return LetterPaths::CursiveEdition::PartnerWorkbook;
    default:
      return LetterPaths::CursiveEdition::Other;
  }
}

std::pair<std::string, std::string> LetterPicture(LetterTracingType type, std::string_view letter) {
  const bool upper = LetterPaths::IsUpperCase(letter);
  const std::string kind = upper ? "upper" : "lower";
  const std::string folder = upper ? "Uppercase/" : "Lowercase/";
  const std::string name = LetterPaths::FileLetter(letter);
  switch (type) {
    case LetterTracingType::CURSIVE:
      return {"AssetBundle/Letters/CursiveTQ/" + folder,
              fmt::format("activity_trace_letter_cursive_fill_{}case_{}", kind, name)};
    case LetterTracingType::SCRIPT:
      return {"AssetBundle/Letters/Script/" + folder,
              fmt::format("activity_trace_letter_script_fill_{}case_{}", kind, name)};
    // Print letters, and every other type, use the letter as it is written for the file name, not
    // the form that FileLetter gives.
    default:
      return {"AssetBundle/Letters/Normal/" + folder, std::string(letter)};
  }
}

}  // namespace brinko

/*
 * Looks up pictures in installed npm packages and lists the names they go by. A catalogue holds
 * one of two things under a name: for the icon sets a finished SVG document, for OpenMoji the code
 * that names a loose SVG file. CatalogueOf chooses and builds the catalogue, and InstalledSvg has
 * to treat its value according to the set, reading a file for "openmoji" and "line" and returning
 * the text itself for the others.
 */
#include "tools/pack/pictures/picture_sets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"

namespace brinko::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
/// By name: a whole document, or for a set of loose files the name of one.
using Catalogue = std::map<std::string, std::string>;

Json ReadJson(const fs::path& file) {
  return Json::parse(ReadFile(file).value_or(""));
}

Catalogue ReadIconSet(const fs::path& package) {
  const Json set = ReadJson(package / "icons.json");
  Catalogue catalogue;
  const auto add = [&](const std::string& name, const Json& icon, bool flipped) {
    // An icon's own size wins, then the set's, then 16.
    const int width = icon.value("width", set.value("width", 16));
    const int height = icon.value("height", set.value("height", 16));
    // A flipped icon is mirrored and moved back into view: x becomes width - x, so at a width of
    // 16 a point at 3 lands at 13.
    catalogue[name] = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" color="#ffffff"><g transform="matrix({} 0 0 1 {} 0)">{}</g></svg>)svg",
        width, height, flipped ? -1 : 1, flipped ? width : 0, icon.at("body").get<std::string>());
  };
  const Json& icons = set.at("icons");
  for (const auto& [name, icon] : icons.items())
    add(name, icon, false);
  // Aliases come after the icons, so one with an icon's name replaces it. An alias whose parent is
  // not itself among the icons is left out.
  for (const auto& [name, alias] : set.at("aliases").items()) {
    const auto parent = icons.find(alias.at("parent"));
    if (parent != icons.end()) add(name, *parent, alias.value("hFlip", false));
  }
  return catalogue;
}

// Letters and digits are lowered, and a run of other ASCII becomes one hyphen, with none at either
// end: "Face: OK!" gives "face-ok". Bytes from 128 up vanish without a hyphen.
std::string Hyphenated(const std::string& annotation) {
  std::string name;
  for (const unsigned char letter : annotation) {
    if (std::isalnum(letter)) {
      name += static_cast<char>(std::tolower(letter));
    } else if (letter < 128 && !name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  if (name.ends_with('-')) name.pop_back();
  return name;
}

Catalogue ReadOpenMoji(const fs::path& package) {
  Catalogue catalogue;
  for (const Json& emoji : ReadJson(package / "data/openmoji.json")) {
    // Where two annotations give the same name, emplace keeps the first.
    catalogue.emplace(Hyphenated(emoji.at("annotation")), emoji.at("hexcode"));
  }
  return catalogue;
}

/// Each set is read once, by the first job that needs it.
const Catalogue& CatalogueOf(Job& job, std::string_view set) {
  if (set == "fluent") {
    const fs::path package = job.Package("@iconify-json/fluent-emoji-flat");
    // The static is filled on the first pass through this branch, while the Package call above it
    // runs for each job.
    static const Catalogue kFluent = ReadIconSet(package);
    return kFluent;
  }
  if (set == "icon") {
    const fs::path package = job.Package("@iconify-json/game-icons");
    static const Catalogue kIcons = ReadIconSet(package);
    return kIcons;
  }
  if (set == "openmoji" || set == "line") {
    const fs::path package = job.Package("openmoji");
    static const Catalogue kOpenMoji = ReadOpenMoji(package);
    return kOpenMoji;
  }
  static const Catalogue kNone;
  return kNone;
}

}  // namespace

std::optional<std::string> InstalledSvg(Job& job, std::string_view set, const std::string& name) {
  const Catalogue& catalogue = CatalogueOf(job, set);
  const auto found = catalogue.find(name);
  if (set == "openmoji" || set == "line") {
    // A name that the catalogue lacks is tried as a file code, so a picture can be asked for by
    // annotation or by code.
    const std::string code = found == catalogue.end() ? name : found->second;
    return ReadFile(job.Package("openmoji") / (set == "line" ? "black" : "color") / "svg" /
                    (code + ".svg"));
  }
  if (found == catalogue.end()) return {};
  return found->second;
}

std::vector<std::string> InstalledNames(Job& job, std::string_view set) {
  std::vector<std::string> names;
  for (const auto& [name, value] : CatalogueOf(job, set))
    names.push_back(name);
  return names;
}

}  // namespace brinko::pack

#include "tools/pack/frame/plan.h"

#include <nlohmann/json.hpp>

namespace brinko::pack {
namespace {

/// The app finds a section by its name and cuts it out at the brackets, so a text's own are escaped.
std::string TableFile(const std::map<std::string, Project::Named>& sections, std::initializer_list<std::string> names) {
  std::string file;
  for (const std::string& name : names) {
    nlohmann::json table = nlohmann::json::object();
    if (sections.contains(name)) {
      for (const auto& [key, text] : sections.at(name)) table[key] = text.Text();
    }
    const std::string escaped = Replaced(Replaced(table.dump(0), "[", "\\u005b"), "]", "\\u005d");
    file += (file.empty() ? "{\"" : ",\n\"") + name + "\": [" + escaped + "]";
  }
  return file + "}\n";
}

}  // namespace

void Plan::AddText(std::string_view language, std::string_view section, const std::string& key, const Source& text) {
  const std::string& value = text.Text();
  const auto [first, isNew] = texts[std::string(language)][std::string(section)].emplace(key, text);
  if (!isNew && first->second.Text() != value) {
    text.Fail("\"" + key + "\" has another text at " + first->second.Where());
  }
}

void PlanTextTables(Plan& plan) {
  const auto order = [&](const std::string& name, std::string text) {
    const Source none;
    const Source description = none.MakeMap({{"text", none.MakeText(std::move(text))}, {"extension", none.MakeText(".json")}});
    plan.orders.push_back({description, "", {{{Destination::Resources}, "I18N/" + name}}});
  };
  for (const std::string_view code : kLanguages) {
    const std::string language(code);
    const auto& sections = plan.texts[language];
    order("brinko_" + language, TableFile(sections, {"textUI", "textCompanion", "textActivities", "textWords", "textNameCharacters", "textSightWords", "textUCountriesName"}));
    order("syllable_" + language, TableFile(sections, {"textSyllables"}));
  }
}

std::string LanguageFolder(std::string_view language) {
  std::string folder;
  for (const char letter : language) folder += static_cast<char>(std::toupper(letter));
  return folder;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace brinko::pack

/*
 * Collects the texts of each language and turns them into orders for JSON files. Texts arrive
 * through AddText while words are planned, so PlanTextTables has to run after the last of them: it
 * copies the tables into the orders, and a later text would not reach a file.
 */
#include "tools/pack/frame/plan.h"

#include <nlohmann/json.hpp>

#include "platform/base/strings.h"

namespace brinko::pack {
namespace {

/// The app finds a section by its name and cuts it out at the brackets, so a text's own are
/// escaped.
std::string TableFile(const std::map<std::string, Project::Named>& sections,
                      std::initializer_list<std::string> names) {
  std::string file;
  for (const std::string& name : names) {
    nlohmann::json table = nlohmann::json::object();
    if (sections.contains(name)) {
      for (const auto& [key, text] : sections.at(name))
        table[key] = text.Text();
    }
    const std::string escaped =
        ReplaceAll(ReplaceAll(table.dump(0), "[", "\\u005b"), "]", "\\u005d");
    file += (file.empty() ? "{\"" : ",\n\"") + name + "\": [" + escaped + "]";
  }
  return file + "}\n";
}

}  // namespace

void Plan::AddText(std::string_view language, std::string_view section, const std::string& key,
                   const Source& text) {
  const std::string& value = text.Text();
  // emplace keeps the first text, so the same one may be given again; another text fails at the
  // later source and names the first.
  const auto [first, isNew] = texts[std::string(language)][std::string(section)].emplace(key, text);
  if (!isNew && first->second.Text() != value) {
    text.Fail("\"" + key + "\" has another text at " + first->second.Where());
  }
}

void PlanTextTables(Plan& plan) {
  const auto order = [&](const std::string& name, std::string text) {
    const Source none;
    const Source description = none.MakeMap(
        {{"text", none.MakeText(std::move(text))}, {"extension", none.MakeText(".json")}});
    plan.orders.push_back({description, "", {{{Destination::Resources}, "I18N/" + name}}});
  };
  for (const std::string_view code : kLanguages) {
    const std::string language(code);
    // A language without texts still gets both files, with an empty table for each section.
    const auto& sections = plan.texts[language];
    order("brinko_" + language,
          TableFile(sections, {"textUI", "textCompanion", "textActivities", "textWords",
                               "textNameCharacters", "textSightWords", "textUCountriesName"}));
    order("syllable_" + language, TableFile(sections, {"textSyllables"}));
  }
}

}  // namespace brinko::pack

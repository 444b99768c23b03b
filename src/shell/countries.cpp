/*
 * Names countries in the app's language and lists them by that name. `AllCountries` asks
 * `CountryName` for each code, so a name found in the table also decides the country's place in
 * the list.
 */
#include "shell/countries.h"

#include <map>

#include "core/language.h"
#include "core/texts.h"
#include "platform/base/regions.h"
#include "platform/base/strings.h"

namespace brinko {

std::string CountryName(std::string_view code) {
  // The table's keys hold the code in lower case: "CL" is looked up as "ui_country_cl".
  if (const auto name = Texts::Find(TextTable::Countries, "ui_country_" + AsciiLower(code))) {
    return *name;
  }
  return Regions::Name(code, Language::LowerCode());
}

std::vector<CountryInfo> AllCountries() {
  std::map<std::string, CountryInfo> byName;
  for (const std::string& code : Regions::Codes()) {
    const std::string name = CountryName(code);
    byName.try_emplace(Regions::SortKey(name, Language::LowerCode()), name, code);
  }
  std::vector<CountryInfo> countries;
  for (const auto& [key, country] : byName) {
    countries.push_back(country);
  }
  return countries;
}

}  // namespace brinko

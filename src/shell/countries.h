#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

struct CountryInfo {
  std::string nameCountry;
  /// As in "CL".
  std::string codeCountry;
};

/// In the language of the app: from the table of countries, or else from the locale database.
std::string CountryName(std::string_view code);

/// Every country of the locale database, in the order of their names.
std::vector<CountryInfo> AllCountries();

}  // namespace brinko

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The countries of the system's locale database. A language is given as in "es".
namespace brinko::Regions {

/// The two-letter codes of the countries that have a locale, each once.
std::vector<std::string> Codes();
/// The code itself when it has no name.
std::string Name(std::string_view code, std::string_view language);
/// The language most spoken there, as in "pt" for "BR"; empty when the database does not know.
std::string MainLanguage(std::string_view code);
/// Compared as bytes, keys are in the alphabetical order of their texts in that language.
std::string SortKey(std::string_view text, std::string_view language);

}  // namespace brinko::Regions

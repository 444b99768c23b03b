#pragma once

#include <string>
#include <string_view>

namespace brinko::pack {

/// The British spelling in an English text, or empty: a whole word in any case, also with an
/// ending ("colours", "Colouring"). The app speaks and writes US English.
std::string_view BritishSpellingIn(const std::string& text);

/// What is wrong with a word's name in one language, by the rules that every name follows, or
/// empty: an id that ends in `_s` is plural in each language, one in `_tiny` a diminutive
/// ("little" in English), and English is spelt as in the US.
std::string NameFault(std::string_view id, std::string_view language, const std::string& name);

}  // namespace brinko::pack

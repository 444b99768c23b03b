/*
 * Holds the rules for how a word's name must look, given its id and language. NameFault tests the
 * plural, then the diminutive, then the US spelling, and returns the first fault it meets. For the
 * last it uses BritishSpellingIn, which searches a text for the listed British forms and is also
 * called on its own for longer texts.
 */
#include "tools/pack/check/name_rules.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/base/strings.h"
#include "platform/base/text.h"

namespace brinko::pack {
namespace {

/// English plurals that do not end in s, and the adjectives that the plural words take.
constexpr std::string_view kSameInThePlural[] = {"sheep", "fish", "fruit", "deer",
                                                 "dice",  "wet",  "yellow"};
/// The app speaks and writes US English.
constexpr std::pair<std::string_view, std::string_view> kBritishSpellings[] = {
    {"colour", "color"},       {"favourite", "favorite"}, {"grey", "gray"},
    {"centre", "center"},      {"aeroplane", "airplane"}, {"mum", "mom"},
    {"pyjamas", "pajamas"},    {"tyre", "tire"},          {"jewellery", "jewelry"},
    {"neighbour", "neighbor"}, {"practise", "practice"},  {"analysing", "analyzing"},
    {"catalogue", "catalog"},  {"maths", "math"},         {"metre", "meter"},
    {"theatre", "theater"},    {"organise", "organize"},  {"recognise", "recognize"}};

}  // namespace

std::string_view BritishSpellingIn(const std::string& text) {
  const std::string lower = Text(text).ToLower().Utf8();
  for (const auto& [british, american] : kBritishSpellings) {
    // Goes on past a match that fails the tests, since a real one may follow later in the text.
    for (size_t at = lower.find(british); at != lower.npos; at = lower.find(british, at + 1)) {
      const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
      // A form of four letters or fewer must end where the word ends, so "mum" is not found in
      // "mummy"; a longer one may take an ending, as in "colours". The start test keeps "mum" out
      // of "maximum".
      const bool plainWord = british.size() > 4 || at + british.size() == lower.size() ||
                             !std::isalpha(static_cast<unsigned char>(lower[at + british.size()]));
      if (starts && plainWord) return british;
    }
  }
  return {};
}

std::string NameFault(std::string_view id, std::string_view language, const std::string& name) {
  const std::vector<std::string> words = SplitNonEmpty(name, ' ');
  const auto any = [&](auto&& holds) { return std::ranges::any_of(words, holds); };
  // The mark may also stand inside the id: "gato_s_tiny" must pass both this test and the next, as
  // "gatitos" does.
  if (id.ends_with("_s") || Contains(id, "_s_")) {
    // One plural word is enough, wherever it stands in the name.
    const bool plural = any([&](const std::string& word) {
      return word.ends_with('s') ||
             (language == "en" &&
              std::ranges::find(kSameInThePlural, word) != std::end(kSameInThePlural));
    });
    if (!plural) return "is plural, but not its name";
  }
  if (id.ends_with("_tiny")) {
    const auto endsIn = [&](std::initializer_list<std::string_view> endings) {
      return any([&](const std::string& word) {
        return std::ranges::any_of(endings,
                                   [&](std::string_view end) { return word.ends_with(end); });
      });
    };
    // English wants "little " at the very start, in small letters. The last set of endings serves
    // any language other than English and Spanish.
    const bool small = language == "en"   ? name.starts_with("little ")
                       : language == "es" ? endsIn({"ito", "ita", "itos", "itas", "illo", "illa"})
                                          : endsIn({"inho", "inha", "inhos", "inhas"});
    if (!small) return "is a diminutive, but not its name";
  }
  if (language == "en" && !BritishSpellingIn(name).empty()) return "is not spelt as in the US";
  return {};
}

}  // namespace brinko::pack

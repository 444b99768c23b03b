/*
 * Answers questions about countries from ICU's locale data, building what it needs afresh in each
 * call. Codes lists the countries, Name and MainLanguage look one up, and SortKey turns a text
 * into bytes that sort by a language's rules.
 */
#include "platform/base/regions.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>
#include <set>

namespace brinko::Regions {
namespace {

icu::Locale LocaleOf(std::string_view language) {
  // ICU wants a terminated string, which a string_view does not promise.
  return {std::string(language).c_str()};
}

}  // namespace

std::vector<std::string> Codes() {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  // Several locales share a country, as es_ES and ca_ES do; the set drops repeats and sorts.
  std::set<std::string> codes;
  for (int32_t index = 0; index < count; ++index) {
    // Continents have three digits, and places that are no country have no three-letter code.
    const std::string code = locales[index].getCountry();
    if (code.size() == 2 && *locales[index].getISO3Country() != '\0') codes.insert(code);
  }
  return {codes.begin(), codes.end()};
}

std::string Name(std::string_view code, std::string_view language) {
  icu::UnicodeString name;
  icu::Locale("und", std::string(code).c_str()).getDisplayCountry(LocaleOf(language), name);
  std::string utf8;
  return name.toUTF8String(utf8);
}

std::string MainLanguage(std::string_view code) {
  // With no region, the database answers its own default.
  if (code.empty()) return "";
  icu::Locale locale("und", std::string(code).c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.addLikelySubtags(status);
  // A locale still undetermined after the lookup means that the data knows no language for the
  // code.
  if (U_FAILURE(status) || std::string_view(locale.getLanguage()) == "und") return "";
  return locale.getLanguage();
}

std::string SortKey(std::string_view text, std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(LocaleOf(language), status));
  // Falls back to the text's own bytes, which sort by code point.
  if (U_FAILURE(status)) return std::string(text);
  const auto wide = icu::UnicodeString::fromUTF8(text);
  // The first call only measures the key, whose length includes a closing zero byte. Building a
  // collator each time is costly, so compute keys once per sort, not once per comparison.
  std::vector<uint8_t> key(collator->getSortKey(wide, nullptr, 0));
  collator->getSortKey(wide, key.data(), static_cast<int32_t>(key.size()));
  return {key.begin(), key.end()};
}

}  // namespace brinko::Regions

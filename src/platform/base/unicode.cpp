/*
 * Converts by way of ICU's UTF-16 string, which does the decoding and the repair of malformed
 * text, while the code here walks or copies its units.
 */
#include "platform/base/unicode.h"

#include <unicode/unistr.h>

#include "platform/base/errors.h"

namespace brinko {

std::u32string DecodeUtf8(std::string_view utf8) {
  const auto units = icu::UnicodeString::fromUTF8(utf8);
  std::u32string codePoints;
  // Steps by code point, not by unit: U+1F600 takes two units, so `at` goes from 0 to 2 and one
  // char32_t is added.
  for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
    codePoints += static_cast<char32_t>(units.char32At(at));
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  icu::UnicodeString units;
  for (const char32_t codePoint : codePoints) {
    // ICU appends nothing for a number beyond Unicode's range, so 0x110000 would vanish without
    // this replacement.
    units.append(static_cast<UChar32>(codePoint > 0x10FFFF ? 0xFFFD : codePoint));
  }
  std::string utf8;
  return units.toUTF8String(utf8);
}

std::string EncodeUtf8(char32_t codePoint) {
  return EncodeUtf8(std::u32string_view(&codePoint, 1));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  const auto units = icu::UnicodeString::fromUTF8(utf8);
  return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  return icu::UnicodeString(utf16.data(), Count(utf16)).toUTF8String(utf8);
}

}  // namespace brinko

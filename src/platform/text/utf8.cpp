/*
 * Converts between UTF-8 and UTF-32 with ICU's macros, one code point to each element of the
 * UTF-32 string.
 */
#include "platform/text/utf8.h"

#include <unicode/utf8.h>

#include "platform/base/errors.h"

namespace brinko {

std::u32string DecodeUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int length = Count(text);
  std::u32string codes;
  for (int offset = 0; offset < length;) {
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(bytes, offset, length, code);
    codes += static_cast<char32_t>(code);
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
  // Makes room for four bytes per code, the longest UTF-8 form, because the append checks no
  // bounds; the resize cuts off what stayed unused.
  std::string text(codes.size() * U8_MAX_LENGTH, '\0');
  size_t length = 0;
  for (const char32_t code : codes)
    U8_APPEND_UNSAFE(text, length, code);
  text.resize(length);
  return text;
}

}  // namespace brinko

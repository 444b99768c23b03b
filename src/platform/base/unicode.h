#pragma once

#include <string>
#include <string_view>

// Conversions between encodings. Malformed input becomes U+FFFD.
namespace brinko {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace brinko

/*
 * Keeps words as composed UTF-8 and lets callers count in characters, which here are code points.
 * ByteOffset and IndexAt convert between character indexes and byte offsets by scanning from the
 * start, so a loop is better served by Characters than by repeated indexing. Range checks for the
 * slicing methods come down to Substring and ByteOffset. Text from outside, and every
 * concatenation, passes through Normalize.
 */
#include "platform/base/text.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

#include "platform/base/errors.h"
#include "platform/base/strings.h"
#include "platform/base/unicode.h"

namespace brinko {
namespace {

bool StartsCharacter(char byte) {
  // Continuation bytes have the form 10xxxxxx, so the two bytes of "ñ" count once.
  return (byte & 0xC0) != 0x80;
}

bool IsAscii(std::string_view utf8) {
  return std::ranges::all_of(utf8, [](char byte) { return (byte & 0x80) == 0; });
}

std::string ToUtf8(const icu::UnicodeString& units) {
  std::string utf8;
  return units.toUTF8String(utf8);
}

std::string Normalize(std::string_view utf8, const icu::Normalizer2* (*form)(UErrorCode&)) {
  // ASCII is the same in every normal form, so it skips ICU.
  if (IsAscii(utf8)) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  return ToUtf8(form(status)->normalize(icu::UnicodeString::fromUTF8(utf8), status));
}

bool All(std::string_view utf8, UBool (*test)(UChar32)) {
  return !utf8.empty() && std::ranges::all_of(DecodeUtf8(utf8), test);
}

const icu::Collator& SpanishCollator() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::Collator>(icu::Collator::createInstance("es", status));
  }();
  return *collator;
}

}  // namespace

Text::Text(std::string_view utf8) : utf8(Normalize(utf8, icu::Normalizer2::getNFCInstance)) {}

int Text::Length() const {
  return IndexAt(utf8.size());
}

int Text::IndexAt(size_t byteOffset) const {
  // A failed find arrives as npos and leaves as -1, so the search methods pass their result
  // straight in.
  if (byteOffset == std::string::npos) return -1;
  const std::string_view before(utf8.data(), byteOffset);
  return static_cast<int>(std::ranges::count_if(before, StartsCharacter));
}

size_t Text::ByteOffset(int index) const {
  int seen = 0;
  // Runs one past the last byte on purpose: the terminating zero counts as a start, which makes
  // the length a valid index. In "niño", index 3 gives byte 4 and index 4 gives byte 5. A negative
  // index matches nothing and throws.
  for (size_t offset = 0; offset <= utf8.size(); ++offset) {
    if (StartsCharacter(utf8[offset]) && seen++ == index) return offset;
  }
  ThrowOutOfRange(index, Length());
}

std::vector<Text> Text::Characters() const {
  std::vector<Text> characters;
  for (const char byte : utf8) {
    if (StartsCharacter(byte)) characters.emplace_back();
    // Stored text starts with a whole character, so `back` has an element here.
    characters.back().utf8 += byte;
  }
  return characters;
}

Text Text::Substring(int start) const {
  return Substring(start, Length() - start);
}

Text Text::Substring(int start, int length) const {
  // With a negative length the byte count below would wrap around and return the rest of the text.
  // This also catches a `start` past the end in the one-argument form.
  if (length < 0) ThrowOutOfRange(start + length, Length());
  const size_t first = ByteOffset(start);
  Text part;
  // Skips the constructor, as a run of characters from composed text is itself composed.
  part.utf8 = utf8.substr(first, ByteOffset(start + length) - first);
  return part;
}

Text Text::Insert(int index, const Text& part) const {
  return Substring(0, index) + part + Substring(index);
}

Text Text::Remove(int start, int length) const {
  return Substring(0, start) + Substring(start + length);
}

Text Text::Replace(const Text& from, const Text& to) const {
  // Matching bytes is enough: valid UTF-8 is found only where a character starts.
  return ReplaceAll(utf8, from, to);
}

Text Text::Reversed() const {
  std::vector<Text> characters = Characters();
  std::ranges::reverse(characters);
  return Join(characters);
}

Text Text::Trim() const {
  return brinko::Trim(utf8);
}

std::vector<Text> Text::Split(const Text& separator) const {
  const std::vector<std::string> pieces = brinko::Split(utf8, separator);
  return {pieces.begin(), pieces.end()};
}

Text Text::Join(const std::vector<Text>& pieces, const Text& separator) {
  return brinko::Join(std::vector<std::string>(pieces.begin(), pieces.end()), separator);
}

int Text::IndexOf(const Text& part, int start) const {
  return IndexAt(utf8.find(part.utf8, ByteOffset(start)));
}

int Text::LastIndexOf(const Text& part) const {
  return IndexAt(utf8.rfind(part.utf8));
}

Text Text::ToLower() const {
  // The root locale keeps language rules, such as the Turkish dotless i, out of the result.
  return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toLower(icu::Locale::getRoot()));
}

Text Text::ToUpper() const {
  return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toUpper(icu::Locale::getRoot()));
}

Text Text::Capitalized() const {
  return IsEmpty() ? *this : First().ToUpper() + Substring(1);
}

Text Text::StripAccents() const {
  Text stripped;
  for (const Text& character : Characters()) {
    // Going by character keeps each ñ whole: "Ñandú" becomes "Ñandu".
    stripped += character == "ñ" || character == "Ñ" ? character : character.StripAllMarks();
  }
  return stripped;
}

Text Text::StripAllMarks() const {
  // Decomposing splits "é" into "e" and a separate mark, which the next step removes.
  std::u32string codePoints = DecodeUtf8(Normalize(utf8, icu::Normalizer2::getNFDInstance));
  std::erase_if(codePoints, [](UChar32 c) { return u_charType(c) == U_NON_SPACING_MARK; });
  return EncodeUtf8(codePoints);
}

bool Text::IsLetter() const {
  return All(utf8, u_isalpha);
}
bool Text::IsDigit() const {
  return All(utf8, u_isdigit);
}
bool Text::IsUpper() const {
  return All(utf8, u_isupper);
}
bool Text::IsLower() const {
  return All(utf8, u_islower);
}
bool Text::IsWhiteSpace() const {
  return All(utf8, u_isUWhiteSpace);
}
bool Text::IsPunctuation() const {
  return All(utf8, u_ispunct);
}

bool Text::IsVowel() const {
  return !IsEmpty() && StripAllMarks().utf8.find_first_not_of("aeiouAEIOU") == std::string::npos;
}

int Text::Collate(const Text& a, const Text& b) {
  UErrorCode status = U_ZERO_ERROR;
  return SpanishCollator().compareUTF8(a.utf8, b.utf8, status);
}

Text& Text::operator+=(const Text& other) {
  // Normalizes the whole sum, since a mark at the seam can merge with the letter before it; the
  // length may then be less than the two added. Each append costs the full text, so Join suits
  // many pieces better.
  return *this = Text(utf8 + other.utf8);
}

}  // namespace brinko

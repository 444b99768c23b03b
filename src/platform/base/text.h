#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// Words that people read. Every length and index counts characters, never bytes, and a character
/// is itself a Text: `Text("niño")[2] == "ñ"`. An index out of range throws. It converts to and
/// from UTF-8 strings freely, and is kept in composed form, so an accented letter is one character.
class Text final {
 public:
  Text() = default;
  Text(std::string_view utf8);
  Text(const std::string& utf8) : Text(std::string_view(utf8)) {}
  Text(const char* utf8) : Text(std::string_view(utf8)) {}

  const std::string& Utf8() const { return utf8; }
  operator const std::string&() const { return utf8; }
  operator std::string_view() const { return utf8; }

  int Length() const;
  bool IsEmpty() const { return utf8.empty(); }
  Text operator[](int index) const { return Substring(index, 1); }
  Text First() const { return (*this)[0]; }
  Text Last() const { return (*this)[Length() - 1]; }
  std::vector<Text> Characters() const;

  Text Substring(int start) const;
  Text Substring(int start, int length) const;
  Text Insert(int index, const Text& part) const;
  Text Remove(int start, int length) const;
  /// Replaces every occurrence.
  Text Replace(const Text& from, const Text& to) const;
  Text Reversed() const;
  Text Trim() const;
  /// Keeps empty pieces.
  std::vector<Text> Split(const Text& separator) const;
  static Text Join(const std::vector<Text>& pieces, const Text& separator = {});

  /// These give -1 when the part does not occur.
  int IndexOf(const Text& part, int start = 0) const;
  int LastIndexOf(const Text& part) const;
  bool Contains(const Text& part) const { return IndexOf(part) >= 0; }
  bool StartsWith(const Text& part) const { return utf8.starts_with(part.utf8); }
  bool EndsWith(const Text& part) const { return utf8.ends_with(part.utf8); }

  Text ToLower() const;
  Text ToUpper() const;
  /// The first character in upper case, the rest as it is.
  Text Capitalized() const;
  /// "pingüino" becomes "pinguino". The ñ is a letter of its own and stays.
  Text StripAccents() const;
  /// Like StripAccents, and ñ becomes n.
  Text StripAllMarks() const;

  /// These hold when there is a character and every character passes.
  bool IsLetter() const;
  bool IsDigit() const;
  bool IsUpper() const;
  bool IsLower() const;
  bool IsWhiteSpace() const;
  bool IsPunctuation() const;
  /// A, e, i, o or u, in either case and with any accent.
  bool IsVowel() const;

  bool EqualsIgnoreCase(const Text& other) const { return ToLower() == other.ToLower(); }
  /// Dictionary order (n, ñ, o; accents only break ties): negative, zero or positive.
  static int Collate(const Text& a, const Text& b);
  /// For sorting in dictionary order.
  static bool Alphabetical(const Text& a, const Text& b) { return Collate(a, b) < 0; }

  Text& operator+=(const Text& other);
  friend Text operator+(Text a, const Text& b) { return a += b; }

  bool operator==(const Text&) const = default;
  template <std::convertible_to<std::string_view> String>
  bool operator==(const String& other) const {
    return *this == Text(std::string_view(other));
  }
  /// By code point, for use as a key.
  std::strong_ordering operator<=>(const Text&) const = default;

 private:
  /// Where the character starts; the length itself is a valid index.
  size_t ByteOffset(int index) const;
  int IndexAt(size_t byteOffset) const;

  std::string utf8;
};

}  // namespace brinko

template <>
struct fmt::formatter<brinko::Text> : fmt::formatter<fmt::string_view> {
  auto format(const brinko::Text& text, format_context& context) const {
    return formatter<string_view>::format(text.Utf8(), context);
  }
};

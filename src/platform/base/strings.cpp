/*
 * Cuts, joins, trims, recases and parses strings byte by byte, without regard to the locale. Split
 * does the cutting for SplitNonEmpty and ReplaceAll, and one template parses every kind of number.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brinko {
namespace {

char Lower(char c) {
  // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // from_chars refuses a leading plus, so one is skipped. In "+-5" it is left in place, so that
  // the text fails instead of reading as -5.
  if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
  Number number{};
  const auto [end, error] = std::from_chars(first, last, number);
  // Refuses trailing text as in "12px", an int out of range, and the "inf" and "nan" that
  // from_chars accepts.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so the text then stays whole. With ",", "a,,b"
  // gives "a", "" and "b".
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents: a later piece equal to the first still gets its separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Text put in is not searched again, so replacing "a" with "aa" ends. An empty `from` changes
  // nothing.
  return Join(Split(text, from), to);
}

std::string AsciiLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string AsciiUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

}  // namespace brinko

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers for ids, paths and other machine strings. For words that a child reads, use `Text`.
namespace brinko {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

/// The whole text, apart from white space around it, must be the number. The decimal mark is ".".
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace brinko

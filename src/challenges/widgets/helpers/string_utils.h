#pragma once

#include "platform/base/text.h"

namespace brinko::StringUtils {

/// The id of the one given name in the grammar games' sentences, which keeps its capital there.
inline constexpr std::string_view kOwnName = "ana";
inline bool IsOwnName(std::string_view wordId) {
  return wordId == kOwnName;
}

inline Text UCFirst(const Text& text) {
  return text.Capitalized();
}

/// Both are for ASCII alone, and false for an empty text.
bool IsAlpha(std::string_view text);
bool IsAlphaNumeric(std::string_view text);

Text ReplaceFirst(const Text& text, const Text& term, const Text& replacement);
Text ReplaceAt(const Text& text, int start, int length, const Text& replacement);
/// Only the Spanish ones: á, é, í, ó, ú and ü.
Text RemoveAccents(const Text& text);
/// What lies between the first of either character and the next. Throws when neither occurs.
Text GetBetween(const Text& text, const Text& start, const Text& end);
/// Blanks the word out with underscores, and drops each character of `remove`.
Text GetToCompleteString(const Text& text, const Text& word, const Text& remove);
/// "07:30".
std::string ToClockFormat(int hours, int minutes);

}  // namespace brinko::StringUtils

#pragma once

#include <optional>
#include <string_view>

#include "core/modes.h"
#include "platform/base/text.h"

namespace brinko {

enum class TextTable {
  UI,
  Companion,
  Activities,
  Words,
  NamesCharacters,
  SightWords,
  Countries,
  Syllables
};

/// The localised texts, in the language of the app. The tables load on first use.
namespace Texts {

/// A key that the table lacks is logged as missing and gives "<NF [key]>".
Text Get(TextTable table, std::string_view key);
/// For a caller that has a fallback: an absent key is not logged.
std::optional<Text> Find(TextTable table, std::string_view key);
std::optional<Text> Find(TextTable table, std::string_view key, LANGUAGE language);
/// In alphabetical order.
std::vector<std::string> Keys(TextTable table);

inline Text GetTextUI(std::string_view key) {
  return Get(TextTable::UI, key);
}
inline Text GetTextCompanion(std::string_view key) {
  return Get(TextTable::Companion, key);
}
inline Text GetTextActivities(std::string_view key) {
  return Get(TextTable::Activities, key);
}
inline Text GetTextWords(std::string_view key) {
  return Get(TextTable::Words, key);
}
inline Text GetTextNameCharacter(std::string_view key) {
  return Get(TextTable::NamesCharacters, key);
}
inline Text GetTextSightWord(std::string_view key) {
  return Get(TextTable::SightWords, key);
}
inline Text GetTextCountryName(std::string_view key) {
  return Get(TextTable::Countries, key);
}
/// Syllables are separated by "-".
inline Text GetTextSyllables(std::string_view key) {
  return Get(TextTable::Syllables, key);
}
/// In English, whatever the language of the app.
Text GetTextNameCharacterInEN(std::string_view key);

}  // namespace Texts
}  // namespace brinko

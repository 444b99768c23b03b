/*
 * Tests and rewrites text without keeping state, and each function returns a new value. The letter
 * tests know only ASCII, whatever the locale.
 */
#include "challenges/widgets/helpers/string_utils.h"

#include "platform/base/errors.h"

namespace brinko::StringUtils {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool IsAlpha(std::string_view text) {
  // `all_of` is true for empty text, so that case is refused first.
  return !text.empty() && std::ranges::all_of(text, IsAsciiLetter);
}

bool IsAlphaNumeric(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
  });
}

Text ReplaceFirst(const Text& text, const Text& term, const Text& replacement) {
  const int start = text.IndexOf(term);
  return start < 0 ? text : ReplaceAt(text, start, term.Length(), replacement);
}

Text ReplaceAt(const Text& text, int start, int length, const Text& replacement) {
  return text.Remove(start, length).Insert(start, replacement);
}

Text RemoveAccents(const Text& text) {
  const Text accented = "áéíóúüÁÉÍÓÚÜ";
  Text plain;
  for (const Text& character : text.Characters()) {
    // Only the listed vowels change, so "ñ" keeps its tilde.
    plain += accented.Contains(character) ? character.StripAccents() : character;
  }
  return plain;
}

Text GetBetween(const Text& text, const Text& start, const Text& end) {
  // Both marks become the same one, and part 1 is what follows the first: "a(b)c" turns into
  // "a(b(c" and gives "b".
  return At(text.Replace(end, start).Split(start), 1);
}

Text GetToCompleteString(const Text& text, const Text& word, const Text& remove) {
  // One underscore stands for each character of the word. The blanks come before the removal, so
  // an underscore in `remove` takes them away too.
  Text result = word.IsEmpty() ? text : text.Replace(word, std::string(word.Length(), '_'));
  for (const Text& character : remove.Characters()) {
    result = result.Replace(character, "");
  }
  return result;
}

std::string ToClockFormat(int hours, int minutes) {
  return fmt::format("{:02}:{:02}", hours, minutes);
}

}  // namespace brinko::StringUtils

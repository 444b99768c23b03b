/*
 * Supplies the sets of letters, numbers and shapes, and rewrites texts character by character for
 * display or comparison. Only the alphabet depends on the app's language.
 */
#include "core/glyphs.h"

#include <array>
#include <numeric>

#include "core/language.h"
#include "platform/base/errors.h"

namespace brinko::Glyphs {
namespace {

// Both ends are included, so 0 to 9 gives ten numbers.
std::vector<int> Sequence(int first, int last) {
  std::vector<int> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// The length check keeps out a run such as "éí", which `letters` also contains.
bool IsAmong(const Text& letter, const Text& letters) {
  return letter.Length() == 1 && letters.Contains(letter);
}

}  // namespace

std::vector<Text> GetAllLetters() {
  const Text spanish = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";
  return (Language::Is(LANGUAGE::ES) ? spanish : spanish.Replace("Ñ", "")).Characters();
}

std::vector<int> GetAllNumbers() {
  return Sequence(0, 9);
}
std::vector<int> GetAllShapes() {
  return Sequence(1, 14);
}

std::optional<int> GetNumberSegmentShape(int shape) {
  // Shape 1 has the first entry, so shape 6 gives 5.
  constexpr std::array kSides = {1, 3, 4, 4, 4, 5, 1, 4, 4, 7, 2, 6, 8, 10, 7, 9, 10, 3, 3, 8};
  if (shape < 1 || shape > Count(kSides)) return std::nullopt;
  return kSides[shape - 1];
}

Text GetStringNumber(const Text& number) {
  // "47" becomes "«»", while "147" stays as it is.
  if (number.Length() > 2) return number;
  return number.Replace("4", "«").Replace("7", "»").Replace("9", "`");
}

Text ReviewLetterAcent(const Text& letter) {
  const Text lower = letter.ToLower();
  // Other marks stay: "Ñ" becomes "ñ", not "n".
  return IsAmong(lower, "áãéíóú") ? lower.StripAccents() : lower;
}

bool HaveSymbolPT(const Text& letter) {
  return IsAmong(letter, "ãõçôê");
}

Text GetLetterCapital(const Text& text) {
  Text result;
  bool inWord = false;
  for (const Text& character : text.ToLower().Characters()) {
    result += inWord ? character : character.ToUpper();
    // An apostrophe continues a word but cannot start one: "o'neil" gives "O'neil", and "ana-luz"
    // gives "Ana-Luz".
    inWord = character.IsLetter() || (inWord && character == "'");
  }
  return result;
}

}  // namespace brinko::Glyphs

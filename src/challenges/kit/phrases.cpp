/*
 * Builds the word names, sentences and gapped texts of language games; each function returns a new
 * text and keeps no state.
 */
#include "challenges/kit/phrases.h"

#include "challenges/widgets/helpers/string_utils.h"
#include "core/texts.h"

namespace brinko::kit {

Text WordText(std::string_view id) {
  const Text name = Texts::GetTextNameCharacter(id);
  return StringUtils::IsOwnName(id) ? name : name.ToLower();
}

Text Sentence(const std::vector<Text>& words) {
  return Text::Join(words, " ").Trim().Capitalized() + ".";
}

Text Gap(const Text& hidden) {
  return std::string(hidden.Length(), '_');
}

Text WithGap(const Text& text, const Text& word, const Text& gap) {
  Text result;
  Text letters;
  const auto endWord = [&] {
    result += letters.EqualsIgnoreCase(word) ? gap : letters;
    letters = {};
  };
  for (const Text& character : text.Characters()) {
    if (character.IsLetter()) {
      letters += character;
    } else {
      endWord();
      result += character;
    }
  }
  // A word at the very end has no character after it to close it; without this call "el gato"
  // would lose "gato".
  endWord();
  return result;
}

Text WithMarkedGap(const Text& marked) {
  const Text part = StringUtils::GetBetween(marked, "(", ")");
  // The brackets go with the part, so "pan (y) queso" becomes "pan _ queso".
  return marked.Replace("(" + part + ")", Gap(part));
}

Text WithoutMarks(const Text& marked) {
  return marked.Replace("(", "").Replace(")", "");
}

}  // namespace brinko::kit

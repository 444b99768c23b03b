/*
 * Shortens names by cutting, by initials or by dropping words. The two functions that work by
 * words discard the empty pieces that doubled spaces leave.
 */
#include "menus/parents/profiles/short_names.h"

namespace brinko::ShortNames {
namespace {

std::vector<Text> WordsOf(const Text& name) {
  std::vector<Text> words = name.Split(" ");
  std::erase(words, Text());
  return words;
}

/// Such as "de" or "los".
bool IsParticle(const Text& word) {
  return word.Length() <= 3;
}

}  // namespace

Text InRow(const Text& name, bool tablet) {
  const int limit = tablet ? 30 : 20;
  // On a phone 20 characters stay whole, while 21 become the first 19 and the dots.
  return name.Length() > limit ? name.Substring(0, limit - 1) + "..." : name;
}

Text InSchoolRow(const Text& name) {
  std::vector<Text> words = WordsOf(name);
  if (words.size() <= 2) return name;
  // "Ana María López Ruiz" becomes "Ana M. López R."
  for (size_t index = 1; index < words.size(); index += 2) {
    words[index] = words[index].First() + ".";
  }
  return Text::Join(words, " ");
}

Text InCameraView(const Text& name, bool tablet) {
  constexpr int kPhoneLimit = 15;
  std::vector<Text> words = WordsOf(name);
  // "Juan de la Cruz" keeps four words and "Ana de León Ruiz" three, so a particle is not parted
  // from its surname. "Ana María López Ruiz" becomes "Ana López".
  if (words.size() >= 4 && IsParticle(words[1])) {
    words.resize(IsParticle(words[2]) ? 4 : 3);
  } else if (words.size() >= 3) {
    words = {words[0], words[2]};
  }
  // "Juan de la Cruz" has exactly 15 characters and stays; "Maria de la Cruz" has 16 and becomes
  // "Maria Cruz".
  if (!tablet && Text::Join(words, " ").Length() > kPhoneLimit) {
    // A short first name, such as Ana, is no particle.
    words.erase(std::remove_if(words.begin() + 1, words.end(), IsParticle), words.end());
  }
  return Text::Join(words, " ");
}

}  // namespace brinko::ShortNames

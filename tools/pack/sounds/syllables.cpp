/*
 * Spells Spanish syllables as phonemes, and lists common syllables and the names of their clips.
 * Respell does the rewriting, running one ordered table over the text from left to right.
 * SpanishSyllablePhonemes strips accents, turns letters into sounds, then stresses the nucleus and
 * makes glides of the other weak vowels.
 */
#include "tools/pack/sounds/syllables.h"

namespace brinko::pack {
namespace {

struct Spelling {
  std::string_view from;
  std::string_view to;
};

/// The first that matches holds.
constexpr Spelling kSounds[] = {
    {"gue", "ge"}, {"gui", "gi"}, {"que", "ke"}, {"qui", "ki"}, {"ce", "se"},  {"ci", "si"},
    {"ge", "xe"},  {"gi", "xi"},  {"ch", "tS"},  {"sh", "S"},   {"ll", "J^"},  {"rr", "RR2"},
    {"zz", "s"},   {"ck", "k"},   {"ya", "J^a"}, {"ye", "J^e"}, {"yi", "J^i"}, {"yo", "J^o"},
    {"yu", "J^u"}, {"y", "i"},    {"ñ", "n^"},   {"ü", "u"},    {"c", "k"},    {"h", ""},
    {"j", "x"},    {"q", "k"},    {"v", "b"},    {"x", "ks"},   {"z", "s"}};

constexpr Spelling kAccents[] = {{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}};
// Doubling keeps these names apart from those with plain n and u: "güe" becomes "guue", not "gue".
constexpr Spelling kPlainNames[] = {{"ñ", "nn"}, {"ü", "uu"}};

constexpr std::string_view kVowels = "aeiou";

std::string Respell(std::string_view text, std::span<const Spelling> spellings) {
  std::string result;
  while (!text.empty()) {
    // Output is not read again, so the x that "ge" turns into never becomes "ks". Longer spellings
    // must stand before their own beginnings, as "ch" before "c". A byte without a rule is copied
    // as it is.
    const auto rule = std::ranges::find_if(
        spellings, [text](const Spelling& spelling) { return text.starts_with(spelling.from); });
    result += rule == spellings.end() ? text.substr(0, 1) : rule->to;
    text.remove_prefix(rule == spellings.end() ? 1 : rule->from.size());
  }
  return result;
}

/// The strong vowel, or the last of two weak ones.
size_t Nucleus(std::string_view sounds) {
  const size_t strong = sounds.find_first_of("aeo");
  return strong != sounds.npos ? strong : sounds.find_last_of("iu");
}

}  // namespace

std::string SpanishSyllablePhonemes(std::string_view syllable) {
  // Accents go first, as the sound table has none: "cé" must become "ce" to give "se".
  const std::string plain = Respell(syllable, kAccents);
  // Serves only the check below, where ñ and ü have to be plain letters to pass.
  const std::string letters = Respell(plain, kPlainNames);
  if (letters.empty() || letters.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != letters.npos) {
    throw std::invalid_argument(
        fmt::format("'{}' is not a Spanish syllable in lower case", syllable));
  }
  std::string sounds = Respell(plain, kSounds);
  // A final y is a glide even after a weak vowel: "muy".
  const size_t glide = plain.size() > 1 && plain.ends_with("uy") ? 1 : 0;
  // "muy" is "mui" by now; leaving out the last i makes u the nucleus and gives "[[m'uI]]".
  const size_t nucleus = Nucleus(std::string_view(sounds).substr(0, sounds.size() - glide));
  if (nucleus == sounds.npos) return fmt::format("[[{}]]", sounds);

  for (size_t i = 0; i < sounds.size(); ++i) {
    if (i == nucleus) continue;
    // "güe" becomes "gue" and then "gw'e", while "gue" is already "ge" and becomes "g'e".
    if (sounds[i] == 'i') sounds[i] = i < nucleus ? 'j' : 'I';
    if (sounds[i] == 'u') sounds[i] = i < nucleus ? 'w' : 'U';
  }
  sounds.insert(nucleus, "'");
  return fmt::format("[[{}]]", sounds);
}

std::vector<std::string> CommonSpanishSyllables() {
  // The loops put a single vowel after each onset, so these have to be listed by hand.
  std::vector<std::string> syllables = {"que", "qui", "gue", "gui", "güe", "güi"};
  for (const char vowel : kVowels) {
    for (const char* onset : {"",   "b", "c", "ch", "d", "f",  "g", "h", "j", "l",
                              "ll", "m", "n", "p",  "r", "rr", "s", "t", "v", "z"}) {
      for (const char* coda : {"", "l", "m", "n", "r", "s"})
        syllables.push_back(fmt::format("{}{}{}", onset, vowel, coda));
    }
    for (const char* onset : {"k", "ñ", "w", "x", "y", "bl", "br", "cl", "cr", "dr", "fl", "fr",
                              "gl", "gr", "pl", "pr", "tl", "tr"}) {
      syllables.push_back(fmt::format("{}{}", onset, vowel));
    }
  }
  return syllables;
}

std::vector<std::string> ClipNames(std::string_view syllable) {
  const std::string unaccented = Respell(syllable, kAccents);
  std::vector<std::string> names = {std::string(syllable), unaccented,
                                    Respell(unaccented, kPlainNames)};
  // Dropping equal neighbours is enough, since a step that changes nothing repeats the name just
  // before it. "ñá" keeps "ñá", "ña" and "nna"; "sa" keeps one name.
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

}  // namespace brinko::pack

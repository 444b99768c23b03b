#include "challenges/kit/word_table/spanish_syllables.h"

#include <algorithm>
#include <set>

#include "platform/base/errors.h"

namespace brinko::kit::SpanishSyllables {
namespace {

enum class Sound { Strong, Weak, Consonant };

/// A letter as the rules count it: "ch", "ll", "rr" and a "qu" or "gu" with a silent u are one.
struct Letter {
  Text text;
  Sound sound;
};

bool IsOneOf(const Text& character, const Text& characters) {
  return !character.IsEmpty() && characters.Contains(character);
}

// A stressed i or u is as strong as a, e and o: it parts from the vowel beside it.
bool IsStrong(const Text& character) {
  return IsOneOf(character, "aeoáéóíú");
}
bool IsWeak(const Text& character) {
  return IsOneOf(character, "iuü");
}
bool IsVowel(const Text& character) {
  return IsStrong(character) || IsWeak(character);
}

std::vector<Letter> LettersOf(const Text& word) {
  const std::vector<Text> characters = word.Characters();
  const auto at = [&](size_t index) {
    return index < characters.size() ? characters[index] : Text();
  };
  std::vector<Letter> letters;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Text& character = characters[i];
    const Text pair = character + at(i + 1);
    const bool silentU = IsOneOf(character, "qg") && at(i + 1) == "u" && IsOneOf(at(i + 2), "eiéí");
    if (pair == "ch" || pair == "ll" || pair == "rr" || silentU) {
      letters.push_back({pair, Sound::Consonant});
      ++i;
    } else if (IsStrong(character)) {
      letters.push_back({character, Sound::Strong});
    } else if (IsWeak(character)) {
      letters.push_back({character, Sound::Weak});
    } else if (character == "y" && !IsVowel(at(i + 1))) {
      // A y that ends the word or comes before a consonant is the vowel i: rey, muy, y.
      letters.push_back({character, Sound::Weak});
    } else {
      letters.push_back({character, Sound::Consonant});
    }
  }
  return letters;
}

bool BeginsASyllable(const Letter& first, const Letter& second, bool tlTogether) {
  if (second.text != "r" && second.text != "l") return false;
  if (first.text == "t" && second.text == "l") return tlTogether;
  return IsOneOf(first.text, "pbfcgktd") && !(first.text == "d" && second.text == "l");
}

/// `joinStrong` lets two strong vowels without a written accent share a syllable, as they are said
/// in Latin America: "im-per-mea-ble".
std::vector<Text> SplitWord(const Text& word, bool tlTogether, bool joinStrong) {
  const std::vector<Letter> letters = LettersOf(word);
  // The vowels that each syllable is built around, as [first, last] letter indexes.
  std::vector<std::pair<int, int>> nuclei;
  for (int i = 0; i < Count(letters); ++i) {
    const Letter& letter = letters[i];
    if (letter.sound == Sound::Consonant) continue;
    const bool follows = !nuclei.empty() && nuclei.back().second == i - 1;
    const Letter* before = follows ? &letters[i - 1] : nullptr;
    const bool strongPair =
        before && before->sound == Sound::Strong && letter.sound == Sound::Strong;
    const bool unaccented = before && IsOneOf(before->text, "aeo") && IsOneOf(letter.text, "aeo");
    const bool hiatus =
        before && ((strongPair && !(joinStrong && unaccented)) || before->text == letter.text);
    if (follows && !hiatus) {
      nuclei.back().second = i;
    } else {
      nuclei.emplace_back(i, i);
    }
  }
  if (nuclei.empty()) return {word};

  std::vector<int> starts = {0};
  for (size_t k = 1; k < nuclei.size(); ++k) {
    const int next = nuclei[k].first;
    const int consonants = next - nuclei[k - 1].second - 1;
    const bool twoBegin =
        consonants >= 2 && BeginsASyllable(letters[next - 2], letters[next - 1], tlTogether);
    starts.push_back(consonants == 0 ? next : twoBegin ? next - 2 : next - 1);
  }
  std::vector<Text> syllables;
  for (size_t k = 0; k < starts.size(); ++k) {
    const int end = k + 1 < starts.size() ? starts[k + 1] : Count(letters);
    Text syllable;
    for (int i = starts[k]; i < end; ++i)
      syllable += letters[i].text;
    syllables.push_back(syllable);
  }
  return syllables;
}

std::vector<Text> SplitName(const Text& name, bool tlTogether, bool joinStrong = false) {
  std::vector<Text> syllables;
  for (const Text& word : name.ToLower().Split(" ")) {
    if (word.IsEmpty()) continue;
    std::vector<Text> pieces = SplitWord(word, tlTogether, joinStrong);
    if (!syllables.empty()) pieces.front() = " " + pieces.front();
    syllables.insert(syllables.end(), pieces.begin(), pieces.end());
  }
  return syllables;
}

std::vector<Text> Trimmed(std::vector<Text> pieces) {
  for (Text& piece : pieces)
    piece = piece.Trim();
  return pieces;
}

/// Where the syllables end, counted in letters, the last one left out.
std::set<int> Cuts(const std::vector<Text>& syllables) {
  std::set<int> cuts;
  int end = 0;
  for (const Text& syllable : syllables) {
    if (end > 0) cuts.insert(end);
    end += syllable.Trim().Length();
  }
  return cuts;
}

}  // namespace

std::vector<Text> Split(const Text& name) {
  return SplitName(name, true);
}

bool FollowsTheRules(const Text& name, const Text& division) {
  const std::vector<Text> given = Trimmed(division.ToLower().Split("-"));
  if (std::ranges::any_of(given, &Text::IsEmpty) ||
      Text::Join(given) != Text::Join(Trimmed(Split(name))))
    return false;
  // Joining two unaccented strong vowels removes one cut and moves none.
  const std::set<int> cuts = Cuts(given);
  for (const bool tlTogether : {true, false}) {
    const std::set<int> apart = Cuts(SplitName(name, tlTogether));
    const std::set<int> joined = Cuts(SplitName(name, tlTogether, true));
    if (std::ranges::includes(apart, cuts) && std::ranges::includes(cuts, joined)) return true;
  }
  return false;
}

int StressFromEnd(const std::vector<Text>& syllables) {
  const int count = Count(syllables);
  for (int i = 0; i < count; ++i) {
    if (syllables[i] != syllables[i].StripAccents()) return count - i;
  }
  const Text last = syllables.back().Last();
  return count > 1 && (last.IsVowel() || last == "n" || last == "s") ? 2 : 1;
}

}  // namespace brinko::kit::SpanishSyllables

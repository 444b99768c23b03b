/*
 * Builds a word record from an id: the text, its division into syllables and, if wanted, the
 * placement of its 3D object. The constructor looks all of this up once, and the other methods
 * work on the stored syllables.
 */
#include "challenges/kit/syllables/syl_word.h"

#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace brinko {
namespace {

// Goes by the order of the vowel list, not by position: in "ruibao" it finds "ao" before "ui".
std::optional<Text> FindVowelPair(const Text& text) {
  const std::vector<Text> vowels = Text("aeiouáéíóú").Characters();
  for (const Text& first : vowels) {
    for (const Text& second : vowels) {
      if (text.Contains(first + second)) return first + second;
    }
  }
  return std::nullopt;
}

}  // namespace

// Members are initialised in the order the header declares them, so `word` and `substring` must
// stay above `syllables`, which is cut from both.
SylWord::SylWord(int level, std::string id, bool use3dExperience, int quantitySylables)
    : ExperienceDataObj(use3dExperience ? ExperienceData::GetData(id)
                                        : ExperienceDataObj{.scale = Vec3(1)}),
      id(id),
      idNormalized(WordObjects::NormalizeId(id)),
      level(level),
      word(Texts::GetTextNameCharacter(id).ToLower()),
      substring(Texts::Find(TextTable::Syllables, id).value_or(Text())),
      quantitySylables(quantitySylables),
      syllables(Cut(word, substring)) {}

std::vector<Text> SylWord::Cut(const Text& word, const Text& division) {
  // A word without a division counts as one syllable.
  if (division.IsEmpty()) return {word};
  std::vector<Text> pieces;
  int start = 0;
  for (const Text& part : division.Split("-")) {
    if (start + part.Length() > word.Length()) {
      LogWarning("{}: the syllable \"{}\" does not fit", word, part);
      // `start` stays put, so a later part may still fit: "gato" cut by "ga-tos-to" gives "ga" and
      // "to".
      continue;
    }
    pieces.push_back(word.Substring(start, part.Length()));
    start += part.Length();
  }
  return pieces;
}

Text SylWord::GetFirstSyllable() const {
  return syllables.empty() ? Text() : syllables.front();
}

Text SylWord::GetLastSyllable() const {
  return syllables.empty() ? Text() : syllables.back();
}

int SylWord::GetSyllablesCount() const {
  return Count(syllables);
}

int SylWord::GetRandomAnimationId() const {
  return animationId.empty() ? 0 : animationId[Random::Range(0, Count(animationId) - 1)];
}

std::vector<Text> SylWord::GetSyllablesShuffled() const {
  std::vector<Text> order = syllables;
  if (order.size() == 2) {
    std::swap(order[0], order[1]);
  } else if (order.size() == 3) {
    const int draw = Random::Range(0, 100);
    // From a-b-c, a draw below 30 gives b-a-c, one from 30 to 59 gives c-b-a, and the rest a-c-b.
    // Each is a single swap of two different places, so the word's order cannot come out.
    std::swap(order[draw < 60 ? 0 : 1], order[draw < 30 ? 1 : 2]);
  } else {
    // Longer words may by chance keep their order.
    Random::Shuffle(order);
  }
  return order;
}

std::optional<Text> SylWord::GetDiptong() const {
  for (const Text& syllable : syllables) {
    if (std::optional<Text> pair = FindVowelPair(syllable)) return pair;
  }
  // Here a pair may straddle two syllables, as "aí" does in "pa-ís".
  return FindVowelPair(word);
}

Text SylWord::Highlight(const Text& target, const Text& replace, std::string_view hex) {
  return target.Replace(replace, fmt::format("<color=\"{}\">{}</color>", hex, replace));
}

std::vector<SylWord> SylWords(int level, const std::vector<std::string>& ids) {
  std::vector<SylWord> words;
  for (const std::string& id : ids)
    words.emplace_back(level, id);
  return words;
}

}  // namespace brinko

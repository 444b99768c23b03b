/*
 * Turns lists of word ids into levelled records and deals random fillers from them. DrawFillers
 * marks what it deals in the caller's own records, so later draws from the same vector pass over
 * those words.
 */
#include "games/syllables/word_pool.h"

#include "core/country.h"
#include "platform/base/random.h"

namespace brinko::syllable_games {

std::string Local(std::string chile, std::string elsewhere) {
  return Country::FromChile() ? chile : elsewhere;
}

Ids LastLevelFillers(Ids more) {
  Ids words{"guitar",    "octopus",   "cow",   "crab",        "shark", "hammock",  "fork",
            "whale",     "cookie",    "bill",  "cheese",      "salt",  "lettuce",  "triangle",
            "crocodile", "chicken",   "honey", "whistle",     "candy", "fish",     "ring",
            "oyster",    "scarecrow", "nail",  "caterpillar", "wave",  "airplane", "carrot"};
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// Levels count from 1: an id in levels[0] gets level 1. An empty id, such as Local may return,
// adds no record.
std::vector<SylWord> WordsByLevel(const std::vector<Ids>& levels) {
  std::vector<SylWord> words;
  for (int index = 0; index < Count(levels); ++index) {
    for (const std::string& id : levels[index]) {
      if (!id.empty()) words.emplace_back(index + 1, id);
    }
  }
  return words;
}

Ids DrawFillers(std::vector<SylWord>& fillers, int level, int count,
                const std::function<bool(const SylWord&)>& isBarred) {
  // The caller's vector itself is reordered, so an index into it does not name the same word after
  // a draw.
  Random::Shuffle(fillers);
  Ids drawn;
  for (SylWord& filler : fillers) {
    if (Count(drawn) == count) break;
    if (filler.picked || filler.level != level || (isBarred && isBarred(filler))) continue;
    filler.picked = true;
    drawn.push_back(filler.id);
  }
  return drawn;
}

}  // namespace brinko::syllable_games

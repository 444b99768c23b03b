/*
 * Holds the phrases of both activities and draws the numbers offered as answers. A phrase is
 * written as a list of word ids, from which its words, its text and both counts are derived, so no
 * count is stored beside it.
 */
#include "games/grammar/integration_cards/syl_word_group.h"

#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace brinko::integration_cards {

// The joined ids name the clip and the picture: `vardi`, `is`, `goalkeeper` give
// `vardi_is_goalkeeper`. Changing an id therefore changes both names.
SylWordGroup::SylWordGroup(int level, const std::vector<std::string>& ids)
    : level(level), words(SylWords(level, ids)), audio(Join(ids, "_")) {}

Text SylWordGroup::CreatePhrase() const {
  Text phrase;
  for (const SylWord& word : words) {
    phrase += word.word + " ";
  }
  return phrase.Capitalized();
}

int SylWordGroup::GetSyllablesTotal() const {
  int total = 0;
  for (const SylWord& word : words) {
    total += word.GetSyllablesCount();
  }
  return total;
}

std::vector<SylWordGroup> EverydayPhrases() {
  return {
      {1, {"tiplo", "cries"}},
      {1, {"dunvel", "paints"}},
      {1, {"pelvo", "dances"}},
      {2, {"ulmer", "touch", "flute"}},
      {2, {"vardi", "is", "goalkeeper"}},
      {2, {"cholm", "sweeps", "the_la", "street"}},
      {3, {"the_el", "mailman", "carry", "the_las", "letters"}},
      {3, {"tovi", "play", "with", "cube_s"}},
      {3, {"bintu", "has", "a", "horse"}},
  };
}

std::vector<SylWordGroup> SeaPhrases() {
  return {
      {1, {"the", "shrimp"}},
      {1, {"the", "fish"}},
      {1, {"the_la", "jellyfish"}},
      {2, {"the_la", "whale", "sings"}},
      {2, {"the", "octopus", "has", "tentacles"}},
      {2, {"the", "dolphin", "jumps"}},
      {3, {"the_la", "oyster", "has", "pearls", "inside"}},
      {3, {"the_la", "piranha", "is", "carnivore"}},
      {3, {"the", "fish", "is", "very", "fast"}},
  };
}

namespace {

constexpr int kLargestDrawn = 9;

}  // namespace

std::vector<int> PoolOf(int count) {
  std::vector<int> pool;
  for (int number = 1; number <= kLargestDrawn; ++number)
    pool.push_back(number);
  if (count > kLargestDrawn) pool.push_back(count);
  return pool;
}

// PoolOf(0) gives 1 to 9, and five of them are kept after the shuffle. If `count` is missing it
// overwrites one, which adds no duplicate: for 11, `2 7 4 9 1` may become `2 7 11 9 1`.
std::vector<int> DrawPool(int count) {
  std::vector pool = PoolOf(0);
  Random::Shuffle(pool);
  pool.resize(5);
  if (std::ranges::count(pool, count) == 0) pool[Random::Range(0, 4)] = count;
  return pool;
}

}  // namespace brinko::integration_cards

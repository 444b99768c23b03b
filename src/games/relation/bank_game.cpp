/*
 * Deals pairs of handles from banks of word ids. Prepare picks the banks for the current language
 * and shuffles its own copy. GenerateObjects then walks through a level's bank, and Present gives
 * each handle its sound, text and picture.
 */
#include "games/relation/bank_game.h"

#include "challenges/kit/phrases.h"
#include "core/language.h"
#include "platform/base/random.h"

namespace brinko::relation {

const std::vector<BankLevel>& BankRules::BanksIn(LANGUAGE language) const {
  const auto own = std::ranges::find(banksIn, language, &decltype(banksIn)::value_type::first);
  return own == banksIn.end() ? banks : own->second;
}

void BankGame::Prepare() {
  RelationActivityChallengeBase::Prepare();
  banks = rules->BanksIn(Language::Current());
  // Shuffling the copy leaves the registered rules in their written order for the next game.
  for (BankLevel& bank : banks)
    Random::Shuffle(bank.pairs);
  hasIntro = true;
  // A child who is reading starts from the word.
  hintFromRight = banks[0].left == Look::Picture;
}

// The sound goes with every look. For "cat", Word adds the text, Picture adds "cat_1", Captioned
// adds both, and Speaker adds the speaker icon instead.
BankGame::Side BankGame::Present(const std::string& word, Look look) const {
  Side side{.optionId = word, .clip = Sound(word)};
  if (look == Look::Word || look == Look::Captioned) side.text = kit::WordText(word);
  if (look != Look::Word)
    side.picture = Picture(look == Look::Speaker ? "speaker_icon" : word + "_1");
  return side;
}

std::vector<BankGame::Pair> BankGame::GenerateObjects(int numOptions) {
  const BankLevel& bank = banks[currentLevel % banks.size()];
  std::vector<Pair> pairs;
  while (Count(pairs) < numOptions) {
    // The counter is kept between boards and wraps: with five pairs, a board of three takes 0, 1
    // and 2, and the next takes 3, 4 and 0.
    const auto& [a, b] = bank.pairs[qid++ % bank.pairs.size()];
    pairs.push_back({a, Present(a, bank.left), Present(b.empty() ? a : b, bank.right)});
    // Both handles stand for one word, so the right one gets an id of its own, such as "sun_w"
    // beside "sun". The suffix is added after Present, which needs the bare id for sound and
    // picture.
    if (b.empty()) pairs.back().right.optionId += "_w";
  }
  return pairs;
}

}  // namespace brinko::relation

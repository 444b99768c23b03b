#include "games/relation/bank_game.h"

#include "challenges/kit/phrases.h"
#include "core/language.h"
#include "platform/base/random.h"

namespace brinko::relation {

std::span<const BankRules> BankGames() {
  using enum Look;
  using theme::Backdrop;
  const std::vector kAll = {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  static const BankRules kGames[] = {
      {{"LIN_KIN_Listening_Relation_Words_1", "LREWO1", {3, 4, 5}, Backdrop::Party, kAll},
       {{Speaker, Picture, {{"sun"}, {"cat"}, {"moon"}, {"apple"}, {"train"}, {"flower"}}},
        {Speaker, Word, {{"table"}, {"duck"}, {"hand"}, {"soup"}, {"dice"}, {"cloud"}}},
        {Speaker,
         Word,
         {{"tomato"}, {"rabbit"}, {"shoe"}, {"window"}, {"camel"}, {"coin"}, {"guitar"}}}}},
      {{"LIN_KIN_Read_Relation_Words_1", "RRWCH1", {3, 3, 3}, Backdrop::Library},
       {{Picture, Word, {{"milk"}, {"axe"}, {"shower"}, {"night"}, {"roof"}}},
        {Picture, Word, {{"spoon"}, {"backpack"}, {"lettuce"}, {"plug"}, {"teddy"}}},
        {Picture, Word, {{"chocolate"}, {"chimney"}, {"knife"}, {"raccoon"}, {"iron"}}}}},
      {{"LIN_KIN_Words_Rhyme_Relation_1", "WORR1", {3, 4, 5}, Backdrop::Meadow, kAll},
       {{Word,
         Word,
         {{"cat", "duck"},
          {"moon", "cradle"},
          {"mouse", "button"},
          {"bee", "sheep"},
          {"star", "bottle"},
          {"rabbit", "mirror"},
          {"sun", "snail"},
          {"bell", "window"},
          {"rose", "butterfly"},
          {"flower", "drum"},
          {"castle", "hammer"},
          {"cheese", "bone"},
          {"spider", "mountain"},
          {"bridge", "tooth"}}}},
       // Each language rhymes in its own words, and no two of its pairs end alike.
       {{LANGUAGE::EN,
         {{Word,
           Word,
           {{"cat", "hat"},
            {"moon", "spoon"},
            {"bee", "tree"},
            {"snake", "cake"},
            {"bear", "chair"},
            {"goat", "boat"},
            {"star", "car"},
            {"whale", "snail"},
            {"fox", "box"},
            {"king", "ring"},
            {"frog", "dog"},
            {"mouse", "house"},
            {"clock", "rock"},
            {"train", "rain"}}}}},
        {LANGUAGE::PT,
         {{Word,
           Word,
           {{"cat", "duck"},
            {"bread", "hand"},
            {"bee", "sheep"},
            {"rabbit", "mirror"},
            {"boot", "drop"},
            {"flower", "drum"},
            {"hammer", "castle"},
            {"rocket", "helmet"},
            {"star", "candle"},
            {"knife", "cow"},
            {"tooth", "comb"},
            {"chair", "fridge"},
            {"moon", "street"}}}}}}},
      {{"LIN_KIN_Read_Relation_1", "RERE1", {2, 3, 4}, Backdrop::Farm},
       {{Captioned,
         Captioned,
         {{"duck", "duck_s"}, {"house", "house_s"}, {"egg", "egg_s"}, {"rose", "rose_s"}}},
        {Captioned,
         Captioned,
         {{"flower", "flower_s"},
          {"lemon", "lemon_s"},
          {"train", "trains"},
          {"tree", "trees"},
          {"clock", "clocks"}}},
        {Captioned,
         Captioned,
         {{"fish", "fishes"},
          {"nut", "nuts"},
          {"cross", "crosses"},
          {"nose", "noses"},
          {"dolphin", "dolphins"}}}}},
  };
  return kGames;
}

const std::vector<BankLevel>& BankRules::BanksIn(LANGUAGE language) const {
  const auto own = std::ranges::find(banksIn, language, &decltype(banksIn)::value_type::first);
  return own == banksIn.end() ? banks : own->second;
}

void BankGame::Prepare() {
  RelationActivityChallengeBase::Prepare();
  banks = rules->BanksIn(Language::Current());
  for (BankLevel& bank : banks)
    Random::Shuffle(bank.pairs);
  hasIntro = true;
  // A child who is reading starts from the word.
  hintFromRight = banks[0].left == Look::Picture;
}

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
    const auto& [a, b] = bank.pairs[qid++ % bank.pairs.size()];
    pairs.push_back({a, Present(a, bank.left), Present(b.empty() ? a : b, bank.right)});
    if (b.empty()) pairs.back().right.optionId += "_w";
  }
  return pairs;
}

}  // namespace brinko::relation

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Order_Words_Slot;
}

namespace brinko::order_words {

/// A sentence to rebuild, word by word. `card` names its picture and its spoken form ("p_" + card)
/// and is the question that each of its words is recorded on. No word comes twice in one sentence.
struct Sentence {
  int level = 0;
  std::string card;
  std::vector<std::string> words;

  const std::string& GetFirst() const { return words.front(); }
  const std::string& GetLast() const { return words.back(); }
  /// The word positions of arrangement `k`: the sentence reversed, turned `k` places on.
  std::vector<int> Arrangement(int k) const;
  /// How many arrangements are drawn from: never the sentence's own order.
  int Arrangements() const;
  /// The words in one arrangement, drawn at random.
  std::vector<std::string> GetShuffled() const;
  /// What a word's pill shows: the first with a capital, the last with its full stop.
  Text PillText(const std::string& word) const;
};

/// The activities that rebuild sentences, which differ in their sentences, their card and how the
/// board comes in.
struct Variant {
  std::string_view slug;
  std::string_view card;
  std::span<const Sentence> sentences;
  /// The board fades in over this, once it is ready.
  float fadeSeconds = 0;
  /// A pill is caught by a slot over this share of its width.
  float catchWidth = 0.4f;
};

std::span<const Variant> Variants();

/// The child drags the words of a sentence, shown scrambled, onto their places in order.
class Challenge_LIN_VIS_Order_Words_Sentence_1 final : public kit::WordGame {
 public:
  Ref<Object> card;
  /// Each slot and each pill is named after its word.
  Ref<kit::Dealer> slots;
  Ref<kit::Dealer> pills;
  Sentence current;

  void OnDrop(kit::Piece& pill, Object& target);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  const Variant* variant = nullptr;
  kit::Deck<Sentence> sentences;
  int wordCount = 0;
};

/// The first of these activities shares the class.
using Challenge_LIN_VIS_Order_Words_1 = Challenge_LIN_VIS_Order_Words_Sentence_1;

std::vector<kit::WordRound> Rounds(std::string_view slug);

}  // namespace brinko::order_words

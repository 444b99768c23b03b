#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::complete_word_cr {

/// A word with cr, at a level counted from 1, and the phrase that it completes.
struct CompleteWord {
  int level = 0;
  std::string_view id;
  bool picked = false;

  /// The clip of the completed phrase; its text, with "_" for the word, is this and "_partial".
  std::string Phrase() const { return fmt::format("p_cwcr_1_{}", id); }
  std::string Picture() const;
};

std::span<const CompleteWord> Words();
/// The phrase with a black gap as long as the word.
Text PartialPhrase(const CompleteWord& word);
Text CompletedPhrase(const CompleteWord& word);
std::vector<kit::WordRound> Rounds();

/// The child drags the word of each of two pictures into the phrase that it completes.
class Challenge_LIN_VIS_Complete_Word_CR_1 final : public kit::WordGame {
 public:
  Ref<kit::Dealer> cards;
  Ref<kit::Dealer> rows;
  std::vector<CompleteWord> currentWords;

  /// The label of a card, which is dragged: it is named by its word.
  Ref<Object> LabelOf(std::string_view id) const;

  void OnDrop(kit::Piece& label, Object& row);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  std::vector<CompleteWord> words;
  int correctCount = 0;
};

}  // namespace brinko::complete_word_cr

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

namespace brinko::theme {
class View3D;
}

namespace brinko::completed_words_bl {

/// A word with bl, at a level counted from 1: its syllable at `hideAt` is left empty, and the two
/// pieces offered for it are `options`, in that order.
struct SentenceComplete {
  int level = 0;
  std::string_view id;
  int hideAt = 0;
  std::string_view options[2];
};

std::span<const SentenceComplete> Sentences();
/// The word's Spanish syllables, as its slots show them.
std::vector<Text> SyllablesOf(const SentenceComplete& sentence);
std::vector<kit::WordRound> Rounds();

/// The child drags the syllable with bl that a word's row of syllables is missing into its slot,
/// under the word's 3D object.
class Challenge_LIN_VIS_Completed_Words_Bl_1 final : public kit::WordGame {
 public:
  Ref<theme::View3D> view;
  Ref<kit::Dealer> slots;
  Ref<kit::Dealer> pieces;
  SentenceComplete current;

  /// The empty slot, named by the syllable that it takes.
  Ref<Object> EmptySlot() const;
  void PlaySyllable(const std::string& syllable);
  void OnDrop(kit::Piece& piece, Object& slot);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  kit::Deck<SentenceComplete> sentences;
  Ref<Object> obj3d;
};

}  // namespace brinko::completed_words_bl

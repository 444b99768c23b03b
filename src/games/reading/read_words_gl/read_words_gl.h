#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::read_words_gl {

/// A picture and the two words offered for it, in the order shown, at a level counted from 1.
struct WordGL {
  int level = 0;
  std::string_view correct;
  std::string_view words[2];
};

std::span<const WordGL> Words();
/// Each picture with the two words that its board offers.
std::vector<kit::WordRound> Rounds();

/// The child drags the word that names a picture onto it.
class Challenge_LIN_VIS_Read_Words_GL_1 final : public kit::WordGame {
 public:
  Ref<Object> drop;
  Ref<Object> card;
  Ref<kit::Dealer> pills;
  Ref<Object> response;
  Ref<UIParticleSystemFX> burst;
  WordGL current;

  void Validate(kit::Piece& pill, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void DealWords(const WordGL& row);
  /// After a wrong answer: the next picture of the level, while the one missed comes again later.
  Task DealAfresh();

  kit::Deck<WordGL> words;
};

}  // namespace brinko::read_words_gl

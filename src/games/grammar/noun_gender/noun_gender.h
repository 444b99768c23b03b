#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/deck.h"

namespace brinko::noun_gender {

struct NounPhrase {
  int level = 0;
  std::string article;
  std::string targetWord;
  std::string rest;
  /// The same noun in the other gender.
  std::string distractor;

  Text GetPhraseToSolve() const;
  Text GetPhraseCompleted() const;
  std::vector<std::string> GetOptions() const;
  Asset<Sprite> GetSprite(const VFS& vfs) const;
};

std::span<const NounPhrase> Phrases();

/// The child completes a phrase with the noun of the pictured gender.
class Challenge_LIN_VIS_Noun_Gender final : public kit::TurnGame {
 public:
  Ref<Object> card;
  Ref<Label> phraseText;
  Ref<kit::Dealer> pills;
  NounPhrase current;

  void Validate(kit::Piece& pill, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<NounPhrase> phrases;
};

}  // namespace brinko::noun_gender

/*
 * Declares a phrase with a missing noun and the turn game that deals such phrases. The phrase
 * builds its own texts, options and picture from ids; the game holds the one being asked and the
 * scene objects that show it.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::noun_gender {

struct NounPhrase {
  // From 1 to 3, one more than the game's `currentLevel`.
  int level = 0;
  std::string article;
  std::string targetWord;
  std::string rest;
  /// The same noun in the other gender.
  std::string distractor;

  Text GetPhraseToSolve() const;
  Text GetPhraseCompleted() const;
  std::vector<std::string> GetOptions() const;
  // Tries several picture names in turn, so repeated calls may give different variants.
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

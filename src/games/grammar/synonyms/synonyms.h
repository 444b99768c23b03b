#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/label.h"

namespace brinko {
class UIParticleSystemFX;
}

namespace brinko::synonyms {

struct SynonymWord {
  int level = 0;
  std::string word;
  std::string correct;
  /// With the right one.
  std::vector<std::string> synonyms;
};

/// The child drags the word that means the same onto the empty piece beside a word.
class Challenge_LIN_VIS_Identifies_Synonyms_1 final : public kit::TurnGame {
 public:
  Ref<Label> baseWord;
  /// Its parent is the drop zone, and is named after the right word.
  Ref<Label> synonymWord;
  Ref<kit::Dealer> options;
  Ref<UIParticleSystemFX> uiPsfx;

  void OnRelease(kit::Piece& option, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void JoinPieces();

  kit::Deck<SynonymWord> words;
};

/// Every word of every level.
std::span<const SynonymWord> Words();

}  // namespace brinko::synonyms

#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::conjunctions {

struct WordConjunction {
  int level = 0;
  /// Its text is "conj_" and this.
  std::string picture;
  std::string correct;
  std::array<std::string_view, 5> options;

  /// With the conjunction between brackets.
  Text MarkedPhrase() const;
};

std::span<const WordConjunction> Sentences();

/// The child drags the conjunction that completes a sentence onto it or its picture.
class Challenge_LIN_VIS_Identify_Conjunctions final : public kit::TurnGame {
 public:
  Ref<Object> card;
  Ref<Label> uiTextMain;
  Ref<kit::Dealer> options;
  WordConjunction current;

  void OnUp(kit::Piece& option, Object& target);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void OnDropWrong(const std::string& id);

  kit::Deck<WordConjunction> words;
  int wrongCount = 0;
};

}  // namespace brinko::conjunctions

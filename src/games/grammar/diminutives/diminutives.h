#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko::diminutives {

/// The child drags a diminutive onto the smaller of two pictures, which then takes its colours.
class Challenge_LIN_VIS_Identify_Diminutive_Words_1 final : public kit::TurnGame {
 public:
  /// Cards and options are named after their words.
  Ref<kit::Dealer> cards;
  Ref<kit::Dealer> options;

  std::string Diminutive() const { return At(words, currentIndex) + "_tiny"; }
  void OnDrop(kit::Piece& option, Object& card);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  std::vector<std::string> words;
  int currentIndex = 0;
};

/// The objects, each of which has a diminutive.
std::span<const char* const> Objects();

}  // namespace brinko::diminutives

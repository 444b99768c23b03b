#pragma once

#include <array>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::count_to_39 {

/// The kinds of block, in the order of the palettes and of the columns.
enum Kind { kOnes, kFives, kTenBlocks, kTenBags, kKinds };

struct QuestionData {
  /// From 1.
  int level = 1;
  int targetNumber = 0;

  /// How many blocks of each kind make the number most simply: tens, then a five, then ones.
  /// Ten-blocks and ten-bags are both tens.
  std::array<int, 3> Answer() const;
};

std::vector<QuestionData> Questions();

/// The value of a block of that kind.
int ValueOf(Kind kind);

/// The child builds a number from ones, fives and tens, dragged from palettes into their columns,
/// and checks it.
class Challenge_MAT_VIS_Count_To_39 final : public kit::TurnGame {
 public:
  /// By kind: the palettes below, and the columns of the drop zone.
  std::array<Ref<kit::Dealer>, kKinds> palettes;
  std::array<Ref<kit::Dealer>, kKinds> columns;
  Ref<Object> paletteArea;
  Ref<Object> dropZone;
  Ref<Object> target;
  Ref<Label> targetText;
  Ref<Object> verifyButton;
  QuestionData current;
  int currentAmount = 0;
  int tries = 2;

  /// The tens shown on this level: blocks, or bags on the last one.
  Kind Tens() const { return CurrentLevel() == 2 ? kTenBags : kTenBlocks; }
  int BlocksIn(Kind kind, bool inColumn) const;

  void MoveBlocks(kit::Piece& block, Object& zone);
  void VerifyAnswer();
  void PlayAudioOnClick(const std::string& name);
  void SayTarget();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;
  /// No blocks, no tens shown, the button hidden and the colours as they start.
  void EmptyBoard();
  void SpawnMoreBlocks();
  void Move(kit::Piece& block, kit::Dealer& into);
  void OnCorrect();
  void OnWrong();
  void ShowQuestionAnswer();
  void ShowHint(Ref<Object> from, Ref<Object> to);
  void HideHint();
  void Tint(Color blocks, Color button);
  Kind KindOf(const kit::Piece& block, bool& inColumn) const;

  kit::Deck<QuestionData> questions;
  Ref<Object> hand;
  bool firstHint = true;
};

}  // namespace brinko::count_to_39

#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/hand.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/render/sprite.h"
#include "platform/scene/tween.h"

namespace brinko::serialization {

/// One question: an object in four sizes, and the order in which they are asked for.
struct SortOrder {
  SortOrder() = default;
  SortOrder(int level, std::string id) : level(level), id(std::move(id)) {}

  /// From 1.
  int level = 1;
  std::string id;
  bool picked = false;
  int idx = 0;
  /// Sizes from 1, the smallest, to 4.
  std::vector<int> order;

  /// Draws the direction: from the largest a little more often than from the smallest.
  void Init();
  /// "asc" or "desc", as drawn, even once the order has been shuffled to be shown.
  const std::string& GetOrderString() const { return direction; }
  int GetCurrentTarget() const { return order[idx]; }
  /// Shuffles the order in place, for a board that shows the sizes in any order.
  const std::vector<int>& GetOrderArrayShuffled();
  Asset<Sprite> GetSprite(const VFS& vfs, int size) const;

 private:
  std::string direction = "asc";
};

std::span<const SortOrder> Questions();
/// The card of a size, as "UAC_CPSN_PEQ" for the smallest; empty for no size.
std::string SizeCard(int size);
/// The card of a direction: "UAC_CPSN_MAS" from the smallest, "UAC_CPSN_MEN" from the largest.
std::string OrderCard(const std::string& direction);

/// The child orders an object's four sizes on a line, from the smallest or from the largest, and
/// then gives each size its number.
class Challenge_MAT_VIS_Serialization_Quantity_1 final : public kit::TurnGame {
 public:
  /// The groups of the three levels.
  std::vector<Ref<Object>> levelGroups;
  /// The line that the pictures are put on, and the row that they come from, of the first two
  /// levels.
  std::vector<Ref<Object>> linesTop;
  std::vector<Ref<kit::Dealer>> options;
  /// The pictures with their slots, and the number cards, of the last level.
  Ref<kit::Dealer> duals;
  Ref<kit::Dealer> numbers;
  Ref<Object> helpArrow;
  Ref<Object> companionEnd;

  SortOrder currentSortOrder;
  /// Wrong answers on a line since the last hint.
  int wrongCount = 0;
  /// The option that pulses as a hint, or none.
  Ref<Object> tMinMax;
  Tween pulse;

  /// An option let go on the line or on a slot.
  void Put(kit::Piece& piece, Object& target);
  /// What the board holds, once it is full.
  void Validate();
  /// The draggable options of the question.
  std::vector<Ref<Object>> InGame() const;
  /// The slots of the last level, named by the sizes of their pictures, and the number card that
  /// one holds, or none.
  std::vector<Ref<Object>> Slots() const;
  static Ref<Object> NumberIn(const Object& slot);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void ShowMinMax();
  /// Puts every option back where it was dealt, draggable again.
  void ReturnOptions();
  void EndPulse();
  void Record(const std::string& id, bool correct);

  std::vector<SortOrder> sortOrderData;
  bool initialInstruction = true;
  kit::Hand hand;
};

}  // namespace brinko::serialization

#pragma once

#include <vector>

#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "games/numbers/sum_sets/sum_tables.h"

namespace brinko::sum_sets {

/// Two sets side by side: the child drags onto each the card of how many it holds, and then the
/// card of both together onto the sum box.
class Challenge_MAT_VIS_1_Sum_Sets final : public sets::SetsGame {
 public:
  /// Named by the total.
  Ref<Object> sumBox;
  Ref<Label> sumNumber;
  Ref<CanvasGroup> sumGroup;
  Ref<CanvasGroup> plusGroup;
  /// 1 while the sets take their cards, 2 while the sum box takes its card, 0 in between.
  int currentPhase = 0;
  /// Right drops in the question: 2 once both sets hold their numbers.
  int correctCount = 0;
  const Variant& GetVariant() const { return variant; }

  void OnDrop(kit::Piece& card, Object& zone);
  void OnMiss();
  /// The banner says the phase's instruction again.
  void TouchBanner();

  void OnDestroy() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void Wrong();
  Task PhaseTwo();
  Task FinalPhase();
  void ShrinkBanner(bool shrink, float delay = 0);
  void ListenToBanner();

  Variant variant;
  kit::Deck<NumberEquation> equations;
  /// The addends answered in this question, which a wrong total records against.
  std::vector<int> lastCorrectOptionsNumbers;
  /// A wrong total has been recorded in this question.
  bool oneTime = false;
  TaskHandle phase;
};

}  // namespace brinko::sum_sets

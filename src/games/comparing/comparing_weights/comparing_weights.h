#pragma once

#include "games/comparing/scale/weight_game.h"

namespace brinko::comparing_weights {

/// The child weighs two things on the robot scale, one after the other, and taps the heavier.
class Challenge_MAT_VIS_Comparing_Weights_1 final : public scale::WeightGame {
 protected:
  void MakePairs() override;
  std::string Instruction() const override;
  Task OnFirstWeighed() override;
  Task OnBothWeighed() override;
  bool IsRight(const scale::ScaleObject& object) const override;
  void RecordTap(bool right) override;
  Task AnswerTap(bool right) override;
};

/// The things to weigh, and their weights.
const scale::Pool& Things();

}  // namespace brinko::comparing_weights

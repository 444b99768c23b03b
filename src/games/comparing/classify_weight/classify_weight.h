#pragma once

#include "games/comparing/scale/weight_game.h"

namespace brinko::classify_weight {

/// The child weighs two fruits on the robot scale and taps the heavier or the lighter, as asked.
class Challenge_MAT_VIS_Classify_By_Attributes_Weight final : public scale::WeightGame {
 public:
  /// "heavier" or "lightest", once both fruits are weighed.
  std::string wTarget;

  /// The question's id: the heavier fruit's, "_", the lighter one's.
  std::string QuestionId() const;

 protected:
  void MakePairs() override;
  std::string Instruction() const override;
  Task OnFirstWeighed() override;
  Task OnBothWeighed() override;
  bool IsRight(const scale::ScaleObject& object) const override;
  void RecordTap(bool right) override;
  Task AnswerTap(bool right) override;
};

const scale::Pool& Fruits();

}  // namespace brinko::classify_weight

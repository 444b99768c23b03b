#pragma once

#include "games/reading/stress_words/choose_then_write.h"

namespace brinko::stress_words {

const Rules& GraveRules();

/// In a food shop the child touches the products whose names are graves, three and then four, and
/// then writes the names of the four.
class Challenge_LIN_VIS_Identify_Serious_Words final : public ChooseThenWrite {
 public:
  Challenge_LIN_VIS_Identify_Serious_Words() : ChooseThenWrite(GraveRules()) {}

  Ref<Object> robot;

 private:
  void Prepare() override;
};

}  // namespace brinko::stress_words

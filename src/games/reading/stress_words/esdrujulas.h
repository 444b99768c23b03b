#pragma once

#include "games/reading/stress_words/choose_then_write.h"

namespace brinko::stress_words {

const Rules& EsdrujulaRules();

/// On a shelf of instruments the child touches the three whose names are esdrújulas, and then
/// writes those three names.
class Challenge_LIN_VIS_Identify_Esdrujulas_Words final : public ChooseThenWrite {
 public:
  Challenge_LIN_VIS_Identify_Esdrujulas_Words() : ChooseThenWrite(EsdrujulaRules()) {}
};

}  // namespace brinko::stress_words

#pragma once

#include "experiences/catalogue/behaviour_rules.h"
#include "experiences/letter.h"

namespace brinko {

/// The bee page of the values workbook: a flower, and a bee that flies beside it carrying a pot of
/// honey. The flower and the bee answer taps as their own words do.
class BeeFlowerHoneyExperience final : public Letter {
 public:
  /// The bee hums on its second source all the time; a tap flies it round or darts its sting.
  static BehaviourRules BeeRules();

  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko

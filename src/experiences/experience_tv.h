#pragma once

#include "ar/target_scene.h"

namespace brinko {

/// On the television's marker: one of five words at random, after a show of sparkles.
class ExperienceTV final : public Experience {
 public:
  void Create(TargetScene& gen);
  Task PlayIntro();
};

}  // namespace brinko

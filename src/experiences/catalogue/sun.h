#pragma once

#include <string>

#include "content/experience.h"

namespace brinko {

/// Shows the shared space backdrop while its cube face is tracked, and hides it as soon as the face
/// is lost. It answers no tap.
class Sun final : public Experience {
 public:
  bool showSpace = false;
  std::string nameTrackable = "cube_04_letter_s";

  void Update() override;
};

/// Gives the sun of the S face's template its behaviour.
void RegisterSun();

}  // namespace brinko

#pragma once

#include "shell/main_scene_link.h"

namespace brinko {

class Image;

/// Two faces of the cubes can show either of two things: the letter n or ñ, and the interpersonal
/// or the intrapersonal companion.
class TargetSwitches final : public TargetButtons {
 public:
  /// Adds the buttons, hidden, at the right edge of `parent`.
  static TargetSwitches& AddTo(Object& parent);

  void DisplayNN() override;
  void HideNN() override;
  void ShowButtonsInterIntra(bool shown) override;

 private:
  void ChangeExperience();
  void SetExperience(INTELLIGENCE intelligence);

  Ref<Image> btSwitchNN;
  Ref<Object> buttonsInterIntra;
};

}  // namespace brinko

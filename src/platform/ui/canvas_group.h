#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Three independent switches for its object and all below it.
class CanvasGroup final : public Component {
 public:
  /// At 0 nothing shows, yet everything still updates and takes touches.
  float alpha = 1;
  /// When false, buttons, fields, sliders and the like rest. Other pointer handlers go on.
  bool interactable = true;
  /// When false, touches pass through.
  bool blocksTouches = true;
  bool ignoreParentGroups = false;

  /// Turns all three switches on or off.
  void SetShown(bool shown);

  /// What the groups on and above an object come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
  };
  Effect AppliedTo(Effect above) const;
  static Effect EffectOn(const Object& object);
};

}  // namespace brinko

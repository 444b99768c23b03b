#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Turns a character about its own axis to face a target, once that has been off to one side for a
/// while. It acts after the animation of each frame.
class CharacterLook final : public Component {
 public:
  /// As most characters have it: following "ARCamera".
  static CharacterLook& AddTo(Object& character, Vec3 facing = kForward);

  Ref<Object> target;
  /// The turning axis and the facing direction, both local.
  Vec3 axis = kUp;
  Vec3 vec = kForward;
  /// The degrees, and then the seconds, for which the target may be off.
  float angle = 0;
  float delay = 0;
  /// The share of the remaining angle that is turned in a frame.
  float velocity = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  void FollowTarget();
  Quat ParentRotation() const;

  bool fix = false;
  float timeOff = 0;
  /// The facing direction in the parent's space, kept from frame to frame.
  Vec3 lax = kForward;
};

/// Hangs its object in a corner of a camera's view, sized by the width of that view.
class FixPositionSizeInCamera final : public Component {
 public:
  Ref<Object> camera3D;

  void Start() override;
};

}  // namespace brinko

#pragma once

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko {

/// An arrow on the screen that shows which way to turn. Unturned, it points right.
class SpaceGuide final : public Component {
 public:
  Ref<Animator> anim;

  void Show() { anim->SetBool("show", true); }
  void Hide() { anim->SetBool("show", false); }
  /// Call it in each frame. It hides while the target is in view, or when there is none.
  void PointAt(const Camera& camera, std::optional<Vec3> target);
  /// Shows it pointing at the target, in view or not: for a target that may not show where it is.
  void Aim(const Camera& camera, Vec3 target);
};

/// It circles the middle of its parent, and starts hidden.
SpaceGuide& AddSpaceGuide(Object& parent);

/// A 3D arrow between two points. The shaft is modelled along its own y.
class SpaceArrow final : public Component {
 public:
  Ref<Object> tail;
  Ref<Object> head;
  /// The shaft's length for each unit of distance, and its thickness.
  float lmul = 1;
  float rad = 1;

  /// A `share` below 1 shortens it around its middle.
  void SetPoints(Vec3 from, Vec3 to, float share = 1);
};

}  // namespace brinko

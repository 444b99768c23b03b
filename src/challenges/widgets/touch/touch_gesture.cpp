#include "challenges/widgets/touch/touch_gesture.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace brinko {

void TouchGesture::Update() {
  if (!selected) return;
  const Pinch pinch = Input::GetPinch();
  if (pinch.scale != 1) {
    const Vec3 scale = object->LocalScale();
    object->SetLocalScale({scale.x * pinch.scale, scale.y * pinch.scale, scale.z});
  }
  if (pinch.twist != 0) {
    // Anticlockwise on the screen, about the line of sight.
    Vec3 euler = object->LocalEuler();
    euler.z += pinch.twist;
    object->SetLocalEuler(euler);
  }
}

}  // namespace brinko

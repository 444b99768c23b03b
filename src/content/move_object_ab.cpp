/*
 * Moves an object towards `posB` at each physics step while `run` is on, growing it if asked, then
 * removes the object or this component.
 */
#include "content/move_object_ab.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {

void MoveObjectAB::SetPosition(Vec3 from, Vec3 to, float unitsPerSecond, bool changeScale,
                               bool destroyObj) {
  posB = to;
  speed = unitsPerSecond;
  grows = changeScale;
  destroysObject = destroyObj;
  // Only x is kept, because growth sets one scale for all axes. It must be read before the scale
  // is zeroed below.
  fullScale = object->LocalScale().x;
  object->SetLocalPosition(from);
  if (grows) object->SetLocalScale(0);
}

void MoveObjectAB::ChangeScale(float seconds) {
  object->SetLocalScale(object->LocalScale().x + Time::kPhysicsStep / seconds);
}

Task MoveObjectAB::Move() {
  constexpr float kGrowthSeconds = 2;
  while (true) {
    co_await PhysicsStep();
    if (!run) continue;
    const Vec3 position = MoveTowards(object->LocalPosition(), posB, speed * Time::kPhysicsStep);
    object->SetLocalPosition(position);
    // At 2 seconds per unit of scale, a full scale of 0.5 takes about one second.
    if (grows && object->LocalScale().x <= fullScale) ChangeScale(kGrowthSeconds);
    if (position == posB) break;
  }
  if (destroysObject) {
    object->Destroy();
  } else {
    DestroyComponent();
  }
}

}  // namespace brinko

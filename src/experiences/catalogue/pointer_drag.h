#pragma once

#include "platform/scene/object.h"

namespace brinko {

class Camera;

/// Where the pointer's ray meets the plane through `through` that faces the camera; `through`'s
/// own place where the ray runs along that plane.
Vec3 PointerInCameraPlane(const Camera& camera, const Object& through);

/// One frame of dragging `dragged` with the pointer: while `drag` it follows the pointer's motion
/// from `last` to `now`, kept within `maxDistance` of its parent's origin in its parent's units.
/// A press anywhere starts the drag and its release ends it; `last` becomes `now`.
void FollowPointer(Object& dragged, Vec3 now, bool& drag, Vec3& last, float maxDistance);

}  // namespace brinko

/*
 * Turns the pointer's place on the screen into a point in the scene and drags an object by the
 * change in that point from frame to frame.
 */
#include "experiences/catalogue/pointer_drag.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace brinko {

Vec3 PointerInCameraPlane(const Camera& camera, const Object& through) {
  const Ray ray = camera.ScreenRay(Input::PointerPosition());
  const Vec3 n = camera.object->Forward();
  const Vec3 w = through.Position();
  const float along = glm::dot(n, ray.direction);
  if (std::abs(along) < 1e-6f) return w;
  // Solves for the distance along the ray at which its point has the same depth along n as w.
  return ray.At((glm::dot(n, w) - glm::dot(n, ray.origin)) / along);
}

void FollowPointer(Object& dragged, Vec3 now, bool& drag, Vec3& last, float maxDistance) {
  if (drag) {
    dragged.SetPosition(dragged.Position() + now - last);
    const Vec3 local = dragged.LocalPosition();
    if (glm::length(local) > maxDistance)
      dragged.SetLocalPosition(glm::normalize(local) * maxDistance);
  }
  // The flag changes after the move, so the frame of the press moves nothing; last is kept up even
  // while idle, so a drag starts without a jump.
  if (Input::PointerPressed()) drag = true;
  if (Input::PointerReleased()) drag = false;
  last = now;
}

}  // namespace brinko

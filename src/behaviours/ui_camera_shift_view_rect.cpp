/*
 * Narrows the camera's viewport and enlarges its projection by the inverse, so the picture keeps
 * its scale.
 */
#include "behaviours/ui_camera_shift_view_rect.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko {

void UICameraShiftViewRect::SetPositionInCamera(Vec2 shift) {
  Camera& camera = *object->Get<Camera>();
  camera.viewport = {Vec2(0), Vec2(1)};
  // Otherwise `whole` would include the last frame's change.
  camera.customProjection.reset();
  const Mat4 whole = camera.Projection();

  // The minimum keeps `1 / size` finite for a shift of 1.
  const Vec2 size = glm::max(1.0f - glm::abs(shift), Vec2(0.001f));
  const Vec2 move = glm::sign(shift) * (1.0f - 1.0f / size);
  camera.viewport = {glm::max(-shift, Vec2(0)), size};
  camera.customProjection = ComposeMatrix(Vec3(move, 0), kNoRotation, Vec3(1.0f / size, 1)) * whole;
}

}  // namespace brinko

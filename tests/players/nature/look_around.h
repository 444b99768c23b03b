#pragma once

#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/render/camera.h"
#include "tools/drive/driver/driver.h"

namespace brinko::nature_players {

/// The degrees across and down from the middle of a view to a point.
inline Vec2 Offset(const Object& eye, Vec3 point) {
  const Vec3 way = Normalized(point - eye.Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  return {MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
}

/// Drags a view that turns by dragging part of the way toward a point, from a place of the screen
/// given in viewport shares.
inline void TurnTowards(drive::Driver& driver, const Object& eye, Vec3 point, Vec2 from) {
  const Vec2 degrees = Offset(eye, point);
  const Vec2 start = eye.Get<Camera>()->ViewportToScreen({from.x, from.y, 0});
  const float reach = start.x * 0.8f;
  driver.DragAt(
      start, start + glm::clamp(Vec2(-degrees.x, degrees.y) / eye.Get<NoGyro>()->DegreesPerPixel(),
                                -reach, reach));
}

}  // namespace brinko::nature_players

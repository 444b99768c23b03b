#pragma once

#include <cmath>

#include "challenges/widgets/cameras/touch_cameras.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::syllable_building {

/// Drags a view that turns by dragging towards a point, a step at a time, as a child turns it;
/// true once its camera looks there, within `within` degrees.
inline bool LookAt(drive::Driver& driver, const Object& eye, Vec3 point, float within = 3) {
  const float degreesPerPixel = eye.Get<NoGyro>()->DegreesPerPixel();
  const auto heading = [](const Vec3& way) { return glm::degrees(std::atan2(way.x, way.z)); };
  const auto height = [](const Vec3& way) {
    return glm::degrees(std::asin(std::clamp(way.y, -1.f, 1.f)));
  };
  const Vec3 forward = eye.Forward();
  const Vec3 to = glm::normalize(point - eye.Position());
  const float turn = std::remainder(heading(to) - heading(forward), 360.f);
  const float tilt = height(to) - height(forward);
  if (std::abs(turn) < within && std::abs(tilt) < within) return true;
  // The view follows the world under the finger: dragging left turns it right, and down, up.
  const Vec2 middle = Screen::Size() * 0.5f;
  Vec2 drag{-turn / degreesPerPixel, -tilt / degreesPerPixel};
  const float room = Screen::Size().y * 0.3f;
  if (glm::length(drag) > room) drag *= room / glm::length(drag);
  driver.DragAt(middle - drag * 0.5f, middle + drag * 0.5f, 0.5f);
  return false;
}

}  // namespace brinko::syllable_building

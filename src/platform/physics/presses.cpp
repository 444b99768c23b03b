/*
 * Finds the object under the pointer and sends it its press events. A new press picks a target
 * through the cameras, and later passes send drags to that same target, wherever the pointer has
 * gone, until the release ends the press.
 */
#include "platform/physics/presses.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/physics/space_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"

namespace brinko {
namespace {

Ref<Object> NearestThrough(const Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenRay(screenPoint);
  const uint32_t layers = camera.cullingMask & kRaycastLayers;
  float reach = glm::distance(ray.origin, camera.ScreenToWorld(Vec3(screenPoint, camera.farClip)));
  Ref<Object> nearest;
  if (const std::optional<RayHit> hit = Physics::Raycast(ray, reach, layers)) {
    nearest = hit->object;
    reach = hit->distance;
  }
  // A ray that runs level with the planes of the 2D objects never crosses them, and the division
  // below needs a z other than 0.
  if (ray.direction.z == 0) return nearest;

  for (const Space2D::Member& member : World::Get<Space2D>().Members()) {
    Object& object = *member.collider->object;
    if ((layers >> object.layer & 1) == 0) continue;
    // A 2D collider is tested where the ray crosses its object's z: from z -10 with direction z
    // 0.8, an object at z 0 is met at distance 12.5. It must be nearer than the 3D hit to win.
    const float distance = (object.Position().z - ray.origin.z) / ray.direction.z;
    if (distance < 0 || distance >= reach || !member.collider->Contains(ray.At(distance))) continue;
    nearest = object;
    reach = distance;
  }
  return nearest;
}

}  // namespace

Ref<Object> Physics::PressTargetAt(Vec2 screenPoint) {
  const std::vector<Ref<Camera>> cameras = Camera::All();
  for (const Ref<Camera>& camera : std::views::reverse(cameras)) {
    if (camera->target || !camera->PixelArea().Contains(screenPoint)) continue;
    if (const Ref<Object> object = NearestThrough(*camera, screenPoint)) return object;
    const bool hidesEarlier =
        camera->clear == Camera::Clear::Sky || camera->clear == Camera::Clear::Color;
    if (hidesEarlier) break;
  }
  return {};
}

Presses::Presses() {
  World::Get<InputSystem>();
}

void Presses::DeliverInput() {
  const auto send = [this](void (PressHandler::*method)()) {
    if (pressed && pressed->IsActive()) pressed->Send(method);
  };
  if (Input::PointerPressed()) {
    pressedAt = Input::PointerPosition();
    dragged = false;
    pressed = Physics::PressTargetAt(pressedAt);
    send(&PressHandler::OnPress);
    return;
  }
  if (pressed &&
      glm::distance(Input::PointerPosition(), pressedAt) >= kTapWobble * Screen::PixelsPerUnit())
    dragged = true;
  if (Input::PointerHeld()) {
    send(&PressHandler::OnPressDrag);
  } else if (pressed) {
    // A click needs the release to be over the pressed object, a tap only a pointer that never
    // strayed, so one release can send both.
    if (Physics::PressTargetAt(Input::PointerPosition()) == pressed)
      send(&PressHandler::OnPressClick);
    if (!dragged) send(&PressHandler::OnPressTap);
    send(&PressHandler::OnRelease);
    pressed = nullptr;
  }
}

}  // namespace brinko

#pragma once

#include "platform/physics/handlers.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko {

inline constexpr std::string_view kFloorTag = "Floor";

/// Drags its object over the colliders tagged `kFloorTag`, standing on them. Off every floor it
/// jumps back to where it began.
class Drag3D final : public Component, public PressHandler {
 public:
  void Start() override;
  void OnPressDrag() override;

 private:
  Vec3 origin{0};
};

/// Walks `target`, by its character controller, towards the floor under a finger that came down on
/// it. Off every floor it is put at `initialPosition`.
class DragHandler3D final : public Component {
 public:
  Ref<Camera> mainCamera;
  Ref<Object> target;
  Vec3 initialPosition{0};
  float speed = 1;

  void ShootRayDown(Vec2 pixel);
  void ShootRay(Vec2 pixel);
  void ShootRayUp() { isTouched = false; }

  void Update() override;

 private:
  bool isTouched = false;
};

}  // namespace brinko

#pragma once

#include <array>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko::capture {

/// A push button of the gun.
class GunButton final : public PhysicsStepped, public PressHandler {
 public:
  Event<> onClick;
  bool pressed = false;

  void Start() override { initPos = object->LocalPosition(); }
  void OnPress() override;

 private:
  void FixedUpdate() override;

  Vec3 initPos{0};
};

/// Hangs in front of the camera. The tip of its barrel is on a spring, so it trails the camera's
/// turns and leans towards what is being captured.
class Gun final : public PhysicsStepped {
 public:
  Ref<Object> headTransform;
  Ref<Object> tipTransform;
  Ref<Object> ray;
  std::array<Ref<GunButton>, 2> buttons;
  /// The bubble being captured; may be absent.
  Ref<Object> target;

  /// Lasts for the recoil. A valid shot leaves the ray on until `StopShot`.
  Task Shot(bool valid);
  void StopShot();
  void HoldButtons(bool held);

  void Start() override;
  void LateUpdate() override;

 private:
  void FixedUpdate() override;

  /// The tip at rest, in the gun's own space; the other two are in the world.
  Vec3 rest{0};
  Vec3 tip{0};
  Vec3 velocity{0};
};

/// At the foot of the view of a camera that sees `kFieldOfView` degrees.
Gun& AddGun(Object& camera);
inline constexpr float kFieldOfView = 70;
/// Keeps the gun where it was, and as large, under a camera that sees `fieldOfView` degrees.
void FitGun(Gun& gun, float fieldOfView);

}  // namespace brinko::capture

#pragma once

#include "challenges/widgets/helpers/callback.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace brinko {

/// Drags an object with a collider across the main camera's view. It cannot be moved in its first
/// second, after which it takes its place and scale as those to return to.
class Drag3DSimple final : public Component, public PressHandler {
 public:
  std::string id;
  bool scaleOnClick = false;
  float scalePercentageOnClick = 1;
  /// Moves it on the plane that faces the camera; otherwise it keeps its z.
  bool perspectiveProjection = false;
  Vec3 initialPosition{0};

  /// What lay under the pointer at the release. The 3D hits need `SetRayZPos`.
  std::vector<Ref<Collider2D>> lastHits2D;
  std::vector<RayHit> lastHits3D;

  Callback<Drag3DSimple&> actionOnMouseDown;
  Callback<Drag3DSimple&> actionOnMouseDrag;
  Callback<Drag3DSimple&> actionOnMouseUp;

  bool IsReady() const { return *ready; }
  void ReturnToInitialPosition();
  void UpdateInitialPosition(Vec3 position) { initialPosition = position; }
  /// The 3D ray starts just in front of that object.
  void SetRayZPos(Ref<Object> target) { rayTarget = target; }
  void Trigger3DRaycast() { CastRay(1); }
  /// Where a pixel falls on the plane through `worldPoint` that faces the main camera.
  static Vec3 GetWorldPositionOnPlane(Vec2 pixel, Vec3 worldPoint);

  void Start() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;

 private:
  Vec3 PointerAtOwnDepth() const;
  void CastRay(float setBack);
  void Scale(float from, float to, float seconds);

  Uncopied<bool> ready;
  Vec2 mousePos{0};
  Vec3 initialScale{1};
  Ref<Object> rayTarget;
  TaskHandle scaleAnimation;
  TaskHandle interpolatingMovement;
};

}  // namespace brinko

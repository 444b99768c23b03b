#pragma once

#include "platform/physics/handlers.h"
#include "platform/render/camera.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// An object with a 2D collider that always snaps back, and is used up by one drop on its target.
class DragMeshObject final : public Component, public PressHandler {
 public:
  static constexpr int kSuccessSound = 0;
  static constexpr int kMissSound = 1;

  /// The camera that shows it.
  Ref<Camera> cameraUI3D;
  Ref<Object> triggerObject;
  int audioIndex = 0;
  bool canmove = true;

  Event<> onStartDrag;
  Event<> onCollideWithTarget;
  Event<> onEndDrag;
  /// Bind these to whatever plays the scene's clips by index: `audioIndex` comes at a press, and
  /// one of the two result sounds at a release.
  Event<int> audioManager;
  Event<int> fxSounds;

  /// Ends the drag as a release does, and allows no other.
  void SetToInitialPosition();

  void Start() override { initPos = object->LocalPosition(); }
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;

 private:
  Vec3 PointerInWorld() const;
  bool IsOverTarget() const;

  Vec3 initPos{0};
  Vec3 offset{0};
  float depth = 0;
  bool eventInvoked = false;
};

}  // namespace brinko

#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// A stick on an overlay canvas, sized from its own rectangle.
class CanvasJoystick final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// The scene's own.
  static inline Ref<CanvasJoystick> instance;

  /// The knob. Its parent is the base, whose parent is the frame.
  Ref<Object> stick;
  bool autoPositionBottomLeft = false;

  /// Each part is in -1..1, and is full as soon as the knob is one canvas unit off centre.
  Vec2 GetAxis() const { return glm::clamp(Vec2(stick->LocalPosition()), -1.0f, 1.0f); }
  Vec3 GetAxis3D() const { return {GetAxis(), 0}; }

  void Wake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { dragging = true; }
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool dragging = false;
  float radius = 0;
};

/// Fills its parent, with the stick ("Frame/Base/Stick") at the bottom left.
CanvasJoystick& AddJoystick(Object& parent);

}  // namespace brinko

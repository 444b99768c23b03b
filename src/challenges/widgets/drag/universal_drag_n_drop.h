#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// A piece that follows the finger, and remembers the 2D trigger that it last entered.
class UniversalDragNDrop final : public Component,
                                 public TriggerHandler2D,
                                 public CollisionHandler2D {
 public:
  int requiredFingers = 1;
  /// Sends it back on release. It then also ignores touches for a second after
  /// `SetInitialPosition`.
  bool returnOriginDrop = true;
  float returnDelay = 0;
  bool moveToTopOnClick = false;
  /// Sizes the box collider to 0.8 of the rectangle, times `adjustRatio`.
  bool autoAdjustColliderAndRigidbody = false;
  Vec2 adjustRatio{1};
  bool nullifyCollisionOnExit = false;
  /// For a piece on a canvas of the main camera.
  bool canvasScreenSpaceCamera = false;
  float cameraPlaneDistance = 10;

  bool dragging = false;
  /// In the world. It is taken half a second after the piece is enabled, when a layout has placed
  /// it, or at a press that comes sooner.
  std::optional<Vec2> initialPosition;
  Ref<Collider2D> collider2d;
  Ref<Collider2D> collision2d;

  /// What is bound to these with `Bind` runs before the piece's own handling, and so still sees
  /// `collider2d` and the place of the drop. It also runs for a touch that the piece ignores.
  Event<const PointerEvent&>& Pressed();
  Event<const PointerEvent&>& Released();

  void ReturnToOrigin();
  void SetInitialPosition();
  /// The same, without the second of rest.
  void SetInitialPositionCurrent();
  /// These switch the piece, its collider and its body off and on.
  void Nullify() { SetNulled(true); }
  void DeNullify() { SetNulled(false); }
  bool IsNulled() const { return isNulled; }
  /// It knows its place, and would follow a finger now.
  bool IsReady() const { return IsLive() && *initialized && TakesTouches(); }

  void Wake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override { collider2d = other; }
  void OnTriggerExit2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collider2D& other) override { collision2d = other; }
  void OnCollisionExit2D(Collider2D& other) override;

 private:
  void OnPointerDownDelegate();
  void OnPointerUpDelegate();
  void Initialize();
  bool TakesTouches() const;
  void SetNulled(bool nulled);

  std::optional<float> initialPositionSet;
  bool isNulled = false;
  Uncopied<bool> initialized;
};

/// Makes a piece of any graphic, such as a pill or a card of the theme. Its collider follows its
/// rectangle; `theme::AddDropZone` makes a place to drop it on.
UniversalDragNDrop& MakeDraggable(Object& piece);

}  // namespace brinko

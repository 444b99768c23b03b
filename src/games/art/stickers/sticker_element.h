#pragma once

#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class TouchGesture;
}

namespace brinko::art {

/// A sticker placed on a painting. In sticker mode the child drags it, and pinches and turns it
/// with two fingers; with the eraser a touch takes it away. During a show it bounces about for a
/// while.
class StickerElement final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public DragHandler {
 public:
  static constexpr float kBounceSeconds = 6;

  Ref<Image> image;
  /// On the same object: it is selected while the sticker is held.
  Ref<TouchGesture> gesture;
  /// The limits of its scale, which a pinch may pass while the fingers are down.
  float minSize = 0.2f;
  float maxSize = 3.5f;
  bool dvdMode = false;
  bool dvdModeX = false;
  bool dvdModeY = false;
  float speed = 100;
  bool dragging = false;

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void SetSpeed(float s) { speed = s; }

 private:
  void Bounce();
  /// Back within its limits, a little inside them.
  void KeepSize();

  /// Of the bouncing run.
  float bounced = 0;
  Vec2 direction{1, 1};
};

}  // namespace brinko::art

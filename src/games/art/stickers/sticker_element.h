#pragma once

#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::art {

/// A sticker placed on a painting. In sticker mode the child drags it; with the eraser a touch
/// takes it away. During a show it bounces about for a while.
class StickerElement final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public DragHandler {
 public:
  static constexpr float kBounceSeconds = 6;

  Ref<Image> image;
  bool dvdMode = false;
  bool dvdModeX = false;
  bool dvdModeY = false;
  float speed = 100;
  bool dragging = false;

  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void SetSpeed(float s) { speed = s; }

 private:
  /// Of the bouncing run.
  float bounced = 0;
  Vec2 direction{1, 1};
};

}  // namespace brinko::art

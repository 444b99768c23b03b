#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Fits panels to the canvas, once, at its start. In landscape they become a column in the middle.
class UISpecialContainer final : public Component {
 public:
  enum class ORIENTATION_SCREEN { landscape, portrait, squared };

  /// An element that is scaled in landscape.
  struct ScaleRectItem {
    Ref<Object> rect;
    /// Scale by that side's share of the screen's width plus height.
    bool fitWidth = false;
    bool fitHeight = false;
    float customMultiplier = 1;
    Vec2 customScale{1};
    /// For a hinting hand, which is never scaled above a half.
    bool isHand = false;
  };

  /// Its own object, when empty.
  std::vector<Ref<Object>> containers;
  bool noResizeW = false;
  bool noResizeH = false;
  std::vector<ScaleRectItem> scaleRectItems;
  Event<ORIENTATION_SCREEN> onScreenResized;

  static ORIENTATION_SCREEN GetOrientation();
  void Resize();

  void Start() override { Resize(); }

 private:
  static Vec3 ScaleOf(const ScaleRectItem& item);
};

}  // namespace brinko

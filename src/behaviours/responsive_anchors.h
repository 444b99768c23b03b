#pragma once

#include "core/brinko_info.h"
#include "platform/scene/rect_transform.h"

namespace brinko {

/// Anchors its rectangle in one way on a phone and in another on a tablet.
class ResponsiveAnchors final : public Component {
 public:
  struct Anchors {
    Vec2 min;
    Vec2 max;
  };

  ResponsiveAnchors(Anchors phone, Anchors tablet) : phone(phone), tablet(tablet) {}

  Anchors phone;
  Anchors tablet;

  void SetAnchorsByDeviceType() {
    const Anchors& anchors = BrinkoInfo::IsTablet() ? tablet : phone;
    object->Rect().SetAnchors(anchors.min, anchors.max);
  }

  void Start() override { SetAnchorsByDeviceType(); }
};

}  // namespace brinko

/*
 * Turns a `Place` in design units into anchors, size and offset on the canvas.
 */
#include "theme/place.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"

namespace brinko::theme {
namespace {

constexpr Vec2 kDesignSize{180, 355};

// With no share given, a positive length stands alone (0) and any other is added to the parent's
// full size (1).
float Span(float given, float length) {
  return given == 0 && length <= 0 ? 1 : given;
}

}  // namespace

float Units(float design) {
  // The tighter side decides, so the design area always fits: 360 by 780 units gives 2, not 2.2.
  const Vec2 room = Screen::SizeInUnits() / kDesignSize;
  return design * std::min(room.x, room.y);
}

Vec2 Units(Vec2 design) {
  return design * Units(1.0f);
}

void PlaceAt(Object& object, const Place& place) {
  const Vec2 center(place.x, place.y);
  const Vec2 span(Span(place.spanX, place.w), Span(place.spanY, place.h));
  object.MakeRect()
      .SetAnchors(center - span / 2.0f, center + span / 2.0f)
      .SetSizeDelta(Units({place.w, place.h}))
      .SetAnchoredPosition(Units({place.dx, place.dy}));
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddRectChild(std::move(name));
  PlaceAt(box, place);
  return box;
}

}  // namespace brinko::theme

/*
 * Supplies the defaults for a graphic that fills its whole rectangle: its shape is its ordinary
 * drawing with softness ignored, and it is hit everywhere.
 */
#include "platform/ui/graphic.h"

#include "platform/render/draw_list.h"
#include "platform/scene/rect_transform.h"

namespace brinko {

void Graphic::Wake() {
  object->MakeRect();
}

void Graphic::DrawShape(DrawList& list, const Rect& rect, Color shade, float) {
  Draw(list, rect, shade);
}

void Graphic::PushClip(DrawList& list, const Rect& rect) {
  list.PushClip(rect);
}

bool Graphic::Covers(const Rect&, Vec2) const {
  return true;
}

}  // namespace brinko

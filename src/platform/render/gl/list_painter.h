#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/view.h"

namespace brinko::gl {

/// Draws the list into the view, which must be bound and is left so.
void PaintList(const View& view, const DrawList& list, Depth depth);

}  // namespace brinko::gl

#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/view.h"

namespace brinko::gl {

/// Beyond a list's vertices: the soft edge of a rounded shape, and rounding.
constexpr int kListMargin = 4;

/// Draws the list into the view, which must be bound and is left so.
void PaintList(const View& view, const DrawList& list, Depth depth);

}  // namespace brinko::gl

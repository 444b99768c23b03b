#pragma once

#include "drawing/surfaces/fill_view.h"
#include "tools/drive/play/player.h"

namespace brinko::drive {

/// Strokes from side to side over the fill view's region, each a little below the last, until it
/// is full, as a child colours it in.
void PaintRegion(Play& play, const Challenge_VIS_NAT_1::FillView& view);

}  // namespace brinko::drive

#pragma once

#include <span>

#include "platform/render/texture.h"

namespace brinko {

/// Texels in rows from the bottom.
struct SheetGrid {
  int width = 0;
  int height = 0;

  bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int At(int x, int y) const { return x + y * width; }
};

/// Leaves only the child's colours on a coloured sheet's drawing, as the camera saw it flattened
/// into `texels`, laid out in `grid` as finely across as up. The printed lines, inside the
/// drawing and round it, and the paper round the drawing take the colour of the nearest point of
/// the drawing that is neither. A line is darker than what lies beside it in every channel,
/// whatever the light on the paper, so the middle of an area that the child coloured dark stays.
/// The paper round the drawing is reached from the sheet's edge over paper alone, so where the
/// camera lost a stretch of the outline it stops at the child's colours. Where no line closes the
/// drawing, or so little of it is left that the paper seems to fill it, only the lines go.
void KeepChildsColours(std::span<Pixel> texels, SheetGrid grid);

}  // namespace brinko

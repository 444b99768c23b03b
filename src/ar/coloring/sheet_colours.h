#pragma once

#include <span>

#include "platform/render/texture.h"

namespace brinko {

/// Leaves only the child's colours on a coloured sheet's drawing, as the camera saw it flattened:
/// `texels` is a square of `side` a side. The printed lines, inside the drawing and round it, and
/// the paper round the drawing take the colour of the nearest point of the drawing that is neither.
/// A line is thin, grey and darker than what lies beside it, whatever the light on the paper;
/// an area that the child coloured black or grey stays as it is. Where no line closes the drawing,
/// the paper round it is kept too.
void KeepChildsColours(std::span<Pixel> texels, int side);

}  // namespace brinko

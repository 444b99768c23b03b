#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "tools/pack/frame/maker.h"
#include "tools/pack/frame/source.h"

namespace brinko::pack {

/// A stroke is cubic Bezier segments, in canvas units: 0 to 1 across the picture, y upwards.
/// A dot is one segment whose four points are the same.
using Segment = std::array<Vec2, 4>;
using StrokePath = std::vector<Segment>;
using Glyph = std::vector<StrokePath>;

/// One glyph of a glyph book. An entry is a list of strokes, each a path in hundredths of the
/// picture ("M x y", then "L x y", "C x1 y1 x2 y2 x y" and "A cx cy rx ry from to" in degrees,
/// counter-clockwise), or `{polygon: [[x, y], ...]}` as one stroke round its corners, or
/// `{regular: sides, radius: r, inner: r}` from the top vertex counter-clockwise (with `inner`, a
/// star). A stroke may also be `{glyph: name, at: x, scale: s}`: the strokes of another entry,
/// narrowed by `s` about the middle and moved to `at`.
Glyph ReadGlyph(const Source& book, const std::string& name);
/// A path file beside a manifest: letter-path curves, or the text of points in one value a line.
Glyph ReadPathFile(const Source& where, const std::string& text);

/// The text of points: the stroke count, then each stroke's point count and its coordinates.
std::string WritePoints(const Glyph& glyph);
/// The letter-path file: its version token, the stroke count, and each stroke's segments.
std::string WriteCurves(const Glyph& glyph);

/// "strokes", which writes a glyph as a path file, and "stroke_picture", which draws it.
void AddStrokeMakers(Makers& makers);

}  // namespace brinko::pack

#pragma once

#include <functional>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "tools/pack/pictures/raster.h"

using cairo_t = struct _cairo;

namespace brinko::pack {

/// A cairo surface in pixels, y down. Each picture is fitted into a box around the pen's origin.
class Canvas final {
 public:
  Canvas(int width, int height);

  cairo_t* Pen() const { return pen.get(); }
  void SetColor(Color color);
  /// Throws when the document is not SVG.
  void DrawSvg(const std::string& svg, Vec2 box);
  void DrawRaster(const Raster& raster, Vec2 box);
  /// Changes the colours of the group that is being drawn.
  void Recolor(const std::function<Color(Color)>& change);

  Raster Pixels() const;

 private:
  std::shared_ptr<cairo_t> pen;
};

}  // namespace brinko::pack

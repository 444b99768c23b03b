#pragma once

#include "drawing/engine/drawer.h"
#include "platform/ui/label.h"
#include "tools/drive/play/roads.h"

namespace brinko::shapes {

/// A finger through points in canvas units of a drawer, a point a frame, that stays down.
inline void Trace(drive::Driver& driver, const DDrawer& drawer, const Stroke& points) {
  const Rect screen = MeasureElement(*drawer.object).screen;
  std::vector<Vec2> pixels;
  for (const Vec2& point : points) {
    if (!pixels.empty()) {
      const Vec2 from = pixels.back();
      const Vec2 to = screen.min + point * screen.size;
      for (int step = 1; step <= 4; ++step)
        pixels.push_back(Lerp(from, to, step / 4.0f));
    } else {
      pixels.push_back(screen.min + point * screen.size);
    }
  }
  driver.Trace(pixels);
}

}  // namespace brinko::shapes

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drawing/engine/drawer.h"
#include "platform/scene/find.h"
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

/// A shape game opened at its first board, to be judged: the activity's shell `Shell` and the
/// drawer that its member `kDrawer` holds, once that drawer judges what is drawn.
template <class Shell, auto kDrawer>
class OpenShapeGame : public testing::Test {
 protected:
  void Open(const std::string& slug, std::string_view first) {
    drive::EnterActivity(driver, slug);
    driver.Until([this] { return shell() && (shell().Get()->*kDrawer)->eval; }, first);
  }
  Ref<Shell> shell() const { return FindComponent<Shell>(); }
  auto& Drawer() const { return *(shell().Get()->*kDrawer); }

  drive::AppDriver driver;
};

}  // namespace brinko::shapes

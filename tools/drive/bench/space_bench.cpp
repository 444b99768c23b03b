#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {

Figures BenchSpace(const BenchOptions&) {
  AppDriver driver;
  EnterActivity(driver, "LIN_VIS_2_Space");
  // The word has been said and every letter has grown to its size.
  driver.Wait(8);
  Object& view = *Camera::Main()->object;
  // The view turns a degree a frame, as a child looking around turns it.
  const double drawn = MedianMilliseconds(120, [&] {
    view.Rotate({0, 1, 0}, Space::World);
    World::Current().Step(Frame::Draw);
  });
  constexpr double kFrameBudget = 16;
  return {{"the space letters game's 600 letters, the view turning", drawn, "ms", kFrameBudget}};
}

}  // namespace brinko::drive

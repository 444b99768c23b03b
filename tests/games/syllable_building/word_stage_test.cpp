/*
 * Places a word's object on a small 3D view and judges from the camera how tall it looks for its
 * width. A helper projects the boxes of the visible parts, and the test requires a butterfly to
 * look tall enough to be seen by its wings.
 */
#include "games/syllable_building/word_stage.h"

#include <gtest/gtest.h>

#include "content/vfs.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "tools/drive/play/roads.h"

namespace brinko::syllable_building {
namespace {

/// The height of what stands on the view's stage over its width, as the camera sees them.
float SeenHeightOverWidth(theme::View3D& view) {
  const Camera& camera = view.GetCamera();
  // Low starts far above and high far below, so the first corner replaces both.
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Ref<Renderer>& part : view.Stage().GetAllInChildren<Renderer>()) {
    const Bounds box = part->WorldBounds();
    // Leaves out disabled parts and those lying flat. A part two units wide, for instance, counts
    // from a height of 0.02.
    if (!part->IsEnabled() || box.Size().y < 0.01f * std::max(box.Size().x, box.Size().z)) continue;
    // The three bits of the number choose the corner: 5 is binary 101, so x and z take the maximum
    // and y the minimum.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at = Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                           corner & 4 ? box.max.z : box.min.z) -
                      camera.object->Position();
      // Dividing by the distance along the camera's view gives the perspective. It holds for
      // corners in front of the camera, where this distance is positive.
      const float depth = glm::dot(at, camera.object->Forward());
      const Vec2 seen(glm::dot(at, camera.object->Right()) / depth,
                      glm::dot(at, camera.object->Up()) / depth);
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  return (high.y - low.y) / (high.x - low.x);
}

TEST(WordStage, AButterflyShowsTheChildItsWingsAndNotTheirEdge) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Manipulation_Sylabic_1");
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  theme::View3D& view = theme::AddView3D(canvas, "View", {.w = 150, .h = 100});
  const VFS models = VFS::InBundles({"/", "/ES/"});
  ShowWordObject(view, "butterfly", models);
  view.FrameThing();
  // A butterfly seen along the edge of its wings would be a flat strip with a much smaller ratio.
  EXPECT_GT(SeenHeightOverWidth(view), 0.55f);
}

}  // namespace
}  // namespace brinko::syllable_building

/*
 * Checks effects that move, scale or shift what is seen: a pop, a camera whose picture is shifted,
 * the visibility of a box and a spring.
 */
#include <gtest/gtest.h>

#include "behaviours/animate_scale_pop_up.h"
#include "behaviours/motion_effects.h"
#include "behaviours/rect_transform_extension.h"
#include "behaviours/ui_camera_shift_view_rect.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace brinko {
namespace {

TEST(AnimateScalePopUp, PopsOnceForEachRequest) {
  World world;
  Object& star = Object::Create("Star");
  AnimateScalePopUp& pop = star.Add<AnimateScalePopUp>();
  pop.secondsCicle = 0.5f;
  for (int request = 0; request < 2; ++request) {
    pop.TouchAnimateOneTime();
    world.StepFrames(6);
    EXPECT_NEAR(star.LocalScale().x, 1.2f, 0.04f);
    // One second is longer than the cycle of 0.5 s, so the pop is over and the scale must be back
    // at exactly 1 before the next request.
    world.StepSeconds(1);
    EXPECT_EQ(star.LocalScale().x, 1);
  }
}

TEST(UICameraShiftViewRect, KeepsThePicturesScale) {
  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  // The screen distance between two fixed points at depth 5 measures the picture's scale.
  const auto span = [&] {
    return camera.WorldToScreen({1, 1, 5}) - camera.WorldToScreen({0, 0, 5});
  };
  const Vec3 whole = span();
  UICameraShiftViewRect& shift = camera.object->Add<UICameraShiftViewRect>();
  shift.offset = {0.25f, -0.5f};
  world.StepFrames(2);
  // The full view moves by -0.25 in x and +0.5 in y and is cut at the screen edge: x from 0 to
  // 0.75, y from 0.5 to 1.
  EXPECT_EQ(camera.viewport.min, Vec2(0, 0.5f));
  EXPECT_EQ(camera.viewport.size, Vec2(0.75f, 0.5f));
  EXPECT_LT(glm::distance(span(), whole), 0.1f);
  // The middle, 0.5, moves to 0.25 of the screen, and 0.25 / 0.75 of the narrower viewport is 1/3.
  EXPECT_NEAR(camera.WorldToViewport({0, 0, 5}).x, 1.0f / 3, 0.001f);
}

TEST(RectTransformExtension, CountsCornersOnTheScreen) {
  using namespace RectTransformExtension;
  World world;
  Object& box = Canvas::CreateOverlay("Canvas").object->AddRectChild("Box");
  EXPECT_TRUE(IsFullyVisibleFrom(box));
  box.Rect().SetAnchor({1, 0.5f});
  EXPECT_FALSE(IsFullyVisibleFrom(box));
  EXPECT_TRUE(IsVisibleFrom(box));
  box.SetActive(false);
  EXPECT_FALSE(IsVisibleFrom(box));
}

TEST(MotionEffects, ASpringOvershootsAndSettles) {
  Vec3 position(0);
  Vec3 velocity(0);
  float farthest = 0;
  for (int step = 0; step < 100; ++step) {
    // The velocity is handed on from step to step; it carries the spring past its target.
    position = MotionEffects::LerpSpring(position, kRight, velocity, 0.8f, 0.2f);
    farthest = std::max(farthest, position.x);
  }
  EXPECT_GT(farthest, 1.1f);
  EXPECT_NEAR(position.x, 1, 0.001f);
}

}  // namespace
}  // namespace brinko

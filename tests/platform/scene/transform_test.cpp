/*
 * Positions, angles, rectangles and tweens are checked against values worked out by hand. The
 * fixture's one object is placed through its setters and, for tweens, moved on by stepping the
 * world, so elapsed time is exactly what the test steps.
 */
#include <gmock/gmock.h>

#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

// The tolerance is an absolute distance of 0.01, for positions and degrees alike.
MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) < 0.01f;
}

class Transforms : public testing::Test {
 protected:
  World world;
  Object& object = Object::Create("object");
};

TEST_F(Transforms, SpaceIsLeftHandedAndAnglesReadBackWithinATurn) {
  object.SetEuler({0, 90, 0});
  EXPECT_THAT(object.Forward(), IsNear(kRight));
  // Pitch comes before yaw: it points forward down and lays up along forward, which the yaw then
  // turns to the right.
  object.SetEuler({90, 90, 0});
  EXPECT_THAT(object.Forward(), IsNear(-kUp));
  EXPECT_THAT(object.Up(), IsNear(kRight));
  object.SetEuler({-10, 400, -90});
  EXPECT_THAT(object.Euler(), IsNear(Vec3(350, 40, 270)));
}

TEST_F(Transforms, ReparentingKeepsWhatWasAskedEvenUnderAFlatParent) {
  object.SetPosition({10, 0, 0});
  object.SetEuler({0, 0, 90});
  object.SetLocalScale({2, 2, 0});
  Object& child = Object::Create("child");
  child.SetPosition({10, 4, 0});
  // The offset (0, 4, 0), turned back by 90 degrees and halved, is (2, 0, 0). Depth cannot be
  // divided by the parent's zero scale, so the child keeps its 1.
  child.SetParent(object, Keep::World);
  EXPECT_THAT(child.Position(), IsNear(Vec3(10, 4, 0)));
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(0.5f, 0.5f, 1)));
  child.SetParent({}, Keep::Local);
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));
}

TEST_F(Transforms, ARectangleFollowsItsParentAtOnce) {
  object.MakeRect().SetSize({200, 100});
  Object& bar = object.AddRectChild("bar");
  bar.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 10});
  EXPECT_THAT(bar.Position(), IsNear(Vec3(0, 50, 0)));
  // The bar is stretched along the top edge: its width is 300 - 20 = 280, its top lies at 200 and
  // its bottom left corner at (-140, 190).
  object.Rect().SetSize({300, 400});
  EXPECT_EQ(bar.Rect().Size(), Vec2(280, 10));
  EXPECT_THAT(bar.Rect().WorldCorners()[0], IsNear(Vec3(-140, 190, 0)));
  bar.SetPosition({5, 0, 0});
  EXPECT_EQ(bar.Rect().AnchoredPosition(), Vec2(5, -200));
}

TEST_F(Transforms, ATweenStartsAfterItsDelayFromWhereTheObjectThenIs) {
  int completions = 0;
  Tween::Move(object, {10, 0, 0}, 1).Delay(0.5f).PingPong(1).Then(object, [&] { ++completions; });
  // The start is read after the delay, so half a second into the move the object is at 2 + 8 / 2 =
  // 6. Paused time does not count; the last 1.5 seconds finish the way out and the way back.
  object.SetPosition({2, 0, 0});
  world.StepSeconds(1);
  EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 0)));
  Tween::SetPaused(object, true);
  world.StepSeconds(5);
  Tween::SetPaused(object, false);
  world.StepSeconds(1.5f);
  EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(Transforms, ARotationTakesTheShortWayUnlessItNamesWholeTurns) {
  struct Case {
    float from, to, atAQuarter;
  };
  // At exactly half a turn the sign decides: 0 to -180 passes 315, not 45.
  for (const Case& each :
       {Case{0, 720, 180}, Case{340, 20, 350}, Case{0, -180, 315}, Case{170, 190, 175}}) {
    object.SetEuler({0, 0, each.from});
    Tween::Rotate(object, {0, 0, each.to}, 1);
    world.StepSeconds(0.25f);
    EXPECT_NEAR(object.Euler().z, each.atAQuarter, 0.01f);
    // Otherwise this tween would go on turning the object during the next case.
    Tween::Cancel(object);
  }
}

TEST_F(Transforms, ATweenEndsWithItsObjectWithoutCompleting) {
  Object& starter = Object::Create("starter");
  // Halfway in time is halfway along the path, x = 5, and not the middle point at 3. The starter
  // outlives the object, so its own death cannot be what silences the callback.
  Tween::Spline(object, {{0, 0, 0}, {3, 0, 0}, {10, 0, 0}}, 1).Then(starter, [] { FAIL(); });
  world.StepSeconds(0.5f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(5, 0, 0)));
  object.Destroy();
  world.StepSeconds(1);
}

}  // namespace
}  // namespace brinko

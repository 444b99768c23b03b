/*
 * Turns a camera by feeding touches to NoGyro and checks where the view ends up. Drag steps the
 * world after each touch event, and the tests reset the rotation between their cases. The lock and
 * the free-tilt rule are static, so they outlast a fixture, and the tests that set them put them
 * back.
 */
#include <gtest/gtest.h>

#include "challenges/widgets/cameras/touch_cameras.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

float Tilt(const Object& camera) {
  // Forward has length 1, so its y is the sine of the angle above the horizon: 0.5 gives 30
  // degrees.
  return std::asin(camera.Forward().y) / kDegToRad;
}

class Dragging : public testing::Test {
 protected:
  void Drag(Vec2 from, Vec2 to) {
    InputFeed::TouchDown(0, from);
    // A step after each event lets the camera see press, move and lift in separate frames.
    world.Step();
    InputFeed::TouchMove(0, to);
    world.Step();
    InputFeed::TouchUp(0);
    world.Step();
  }

  World world;
  Object& camera = Object::Create("camera");
  NoGyro& turner = camera.Add<NoGyro>();
};

TEST_F(Dragging, TheViewStopsShortOfStraightUpOrDownAndThenTurnsRoundTheVertical) {
  for (const float drag : {2000.0f, -2000.0f}) {
    SCOPED_TRACE(drag);
    camera.SetRotation(kNoRotation);
    // Far enough to tip over several times.
    for (int step = 0; step < 4; ++step)
      Drag({400, 400}, {400, 400 + drag / 4});
    const float tilt = Tilt(camera);
    EXPECT_NEAR(std::abs(tilt), 80, 0.5f);
    // The tilt alone cannot tell 80 degrees from 100, where the view has tipped over, as both have
    // the same sine. The up direction can.
    EXPECT_GT(camera.Up().y, 0);

    const Vec3 before = camera.Forward();
    Drag({400, 400}, {40, 400});
    EXPECT_NEAR(Tilt(camera), tilt, 0.1f);
    // A level right-hand side shows that the turn went round the world's vertical and not the
    // camera's own tilted one.
    EXPECT_NEAR(camera.Right().y, 0, 1e-4f);
    // Only x and z count for the heading. At a tilt of 80 degrees they are short, about 0.17
    // together, hence the normalizing before the dot product.
    const Vec2 heading(before.x, before.z);
    const Vec2 now(camera.Forward().x, camera.Forward().z);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(Normalized(heading), Normalized(now)))),
                360 * turner.speed_multiplier, 0.5f);
  }
}

TEST_F(Dragging, ASmallTiltIsTakenWholeAndALockedCameraStaysPut) {
  Drag({400, 400}, {400, 480});
  EXPECT_NEAR(std::abs(Tilt(camera)), 80 * turner.speed_multiplier, 0.1f);
  const Quat held = camera.Rotation();
  NoGyro::locked = true;
  Drag({400, 400}, {100, 100});
  EXPECT_EQ(camera.Rotation(), held);
  // EXPECT lets the test run on after a failure, so the lock is released in that case too.
  NoGyro::locked = false;
}

TEST_F(Dragging, AnActivityThatTiltsFreelyPassesTheLimitYetNeverTurnsUpsideDown) {
  NoGyro::tiltsFreely = [] { return true; };
  for (const float drag : {500.0f, -500.0f}) {
    SCOPED_TRACE(drag);
    camera.SetRotation(kNoRotation);
    Drag({400, 400}, {400, 400 + drag});
    EXPECT_GT(std::abs(Tilt(camera)), 85);
    // Straight up brings the camera's up direction to a y of 0, and the small margin allows for
    // rounding.
    EXPECT_GE(camera.Up().y, -1e-4f);
  }
  NoGyro::tiltsFreely = {};
}

// A camera's view follows the finger: what lay under it where the drag began lies under it
// where the drag ends, wherever on the screen the drag runs, and on any field of view.
TEST_F(Dragging, WhatIsUnderTheFingerStaysUnderItAsTheViewTurns) {
  Camera& view = camera.Add<Camera>();
  struct Case {
    float fieldOfView;
    Vec2 heading;
    // A fraction of the screen, from 0 to 1, while heading is in degrees, sideways and then up or
    // down.
    Vec2 end;
  };
  for (const Case& each : {Case{60, {20, 12}, {0.5f, 0.5f}}, Case{96, {-35, -25}, {0.7f, 0.4f}},
                           Case{60, {5, -22}, {0.3f, 0.8f}}}) {
    SCOPED_TRACE(each.fieldOfView);
    view.fieldOfView = each.fieldOfView;
    camera.SetRotation(kNoRotation);
    // A point 10 units away in the direction of the heading. It stays fixed in the world while the
    // view turns.
    const Vec3 seen = FromEuler({-each.heading.y, each.heading.x, 0}) * kForward * 10.0f;
    const Vec2 from(view.WorldToScreen(seen));
    const Vec2 to(view.ViewportToScreen({each.end, 0}));
    Drag(from, to);
    // The same world point is projected again after the drag and must be within 1.5 pixels of
    // where the finger ended.
    EXPECT_LT(glm::distance(Vec2(view.WorldToScreen(seen)), to), 1.5f);
  }
}

}  // namespace
}  // namespace brinko

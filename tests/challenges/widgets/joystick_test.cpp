#include "challenges/widgets/touch/joystick.h"

#include <gtest/gtest.h>

#include "platform/scene/rect_transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

/// A stick at the canvas's centre, whose knob may go 0.35 of its width from it.
class Stick : public UiFixture {
 protected:
  Joystick& stick = AddStick(root, {.w = 80, .h = 80});
  float Length() const { return std::hypot(stick.X(), stick.Y()); }
};

TEST_F(Stick, TheKnobFollowsTheFingerWithoutJumpingAndStaysOnTheRim) {
  world.Step();
  const float reach = stick.maxMovRadius;
  EXPECT_FLOAT_EQ(reach, stick.object->Rect().Width() * 0.35f);
  Press({10, 0});
  EXPECT_TRUE(stick.dragging);
  EXPECT_FLOAT_EQ(Length(), 0) << "pressed off centre, it does not jump to the finger";
  MoveTo({10 + reach / 2, 0});
  EXPECT_NEAR(stick.X(), 0.5f, 1e-3f);
  EXPECT_NEAR(stick.Y(), 0, 1e-3f);
  MoveTo({200, 200});
  EXPECT_NEAR(Length(), 1, 1e-4f) << "far outside, the knob is on the rim";
  // The finger came down 10 units right of the centre, so the knob lies that much behind it.
  EXPECT_NEAR(stick.X() / stick.Y(), 190.0f / 200, 1e-3f) << "in the finger's direction";
  EXPECT_GT(stick.Y(), 0) << "up the screen is up the stick";
}

TEST_F(Stick, LiftingTheFingerAnywhereEndsTheDragInThatFrame) {
  world.Step();
  Press({0, 0});
  MoveTo({-300, -200});
  ASSERT_GT(Length(), 0.9f);
  Release();
  EXPECT_FALSE(stick.dragging);
  EXPECT_EQ(stick.X(), 0);
  EXPECT_EQ(stick.Y(), 0);
  EXPECT_EQ(stick.ball->LocalPosition(), Vec3(0));
}

TEST_F(Stick, AtRestItReadsNothingAndAStickShownAgainIsCentred) {
  world.Step();
  stick.ball->SetLocalPosition({20, 0, 0});
  EXPECT_EQ(stick.X(), 0) << "no drag, whatever the knob";
  Press({0, 0});
  MoveTo({20, 20});
  stick.object->SetActive(false);
  stick.object->SetActive(true);
  EXPECT_FALSE(stick.dragging);
  EXPECT_EQ(stick.ball->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace brinko

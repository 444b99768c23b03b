/*
 * Feeds raw mouse, touch, key and sensor events, steps a world and reads the resulting state from
 * Input. Fed events wait until a step takes them, and a press, its moves and its release are
 * spread over successive frames even when all were fed at once.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/input/input_feed.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

TEST(Input, AQuickMouseDragIsOneTouchWithAFrameForEachPhase) {
  World world;
  InputFeed::MouseMove({10, 10});
  InputFeed::MouseDown(MouseButton::Left);
  InputFeed::MouseMove({20, 10});
  InputFeed::MouseMove({30, 15});
  InputFeed::MouseUp(MouseButton::Left);
  InputFeed::MouseDown(MouseButton::Left);

  // The whole drag and a second press are already waiting, yet this step shows only the press, at
  // the place where it began.
  world.Step();
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 10));
  EXPECT_EQ(Input::PointerDelta(), Vec2(0));
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Both moves merge into one frame: (30, 15) - (10, 10) = (20, 5).
  EXPECT_EQ(Input::PointerDelta(), Vec2(20, 5));
  world.Step();
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Input::TouchCount(), 1);
  world.Step();
  EXPECT_TRUE(Input::PointerPressed());

  InputFeed::ReleaseAll();
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
  world.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, ASecondFingerNeverBecomesThePointer) {
  World world;
  InputFeed::TouchDown(0, {10, 10});
  InputFeed::TouchDown(1, {500, 500});
  // The finger that was the pointer lifts. The pointer stays at its last place instead of jumping
  // to the finger that remains.
  InputFeed::TouchUp(0);
  InputFeed::TouchMove(1, {600, 600});
  world.StepFrames(3);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST(Input, TheRightButtonPinchesAndTwistsAboutTheCentre) {
  World world;
  const Vec2 centre = Screen::Size() / 2.0f;
  InputFeed::MouseMove(centre + Vec2(100, 0));
  InputFeed::MouseDown(MouseButton::Right);
  // The offset from the centre grows from 100 to 200, a scale of 2, and turns from the x axis to
  // the y axis, a twist of 90.
  InputFeed::MouseMove(centre + Vec2(0, 200));
  world.StepFrames(2);
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_NEAR(Input::GetPinch().scale, 2, 1e-4);
  EXPECT_NEAR(Input::GetPinch().twist, 90, 1e-2);
}

TEST(Input, KeystrokesLastAFrameAndSensorsExistOnceFed) {
  World world;
  EXPECT_FALSE(Input::Gyroscope() || Input::Compass() || Input::Acceleration());
  InputFeed::Text("ñ");
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::Acceleration({0, -1, 0});
  world.Step();
  ASSERT_EQ(Input::Keystrokes().size(), 2u);
  EXPECT_EQ(Input::Keystrokes()[0].text, "ñ");
  EXPECT_TRUE(Input::WasPressed(Key::Backspace));
  world.Step();
  EXPECT_TRUE(Input::Keystrokes().empty());
  EXPECT_FALSE(Input::WasPressed(Key::Backspace));
  // No key up was fed, so the key stays held after its press has passed.
  EXPECT_TRUE(Input::IsHeld(Key::Backspace));
  EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
}

}  // namespace
}  // namespace brinko

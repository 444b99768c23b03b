// Screens that wait for a touch paint again only what moves: a companion's looping idle is shown
// from the pictures kept of it once it has come round.

#include <gtest/gtest.h>

#include "platform/scene/find.h"
#include "screens/login/companion_in_login.h"
#include "shell/speak.h"
#include "tests/screens/start/start_support.h"
#include "tests/support/drawn_afresh.h"

namespace brinko {
namespace {

using drive::AppDriver;

TEST(RestingSignUp, TheCompanionIsShownFromThePicturesKeptOfItsIdle) {
  // Its idle comes round in 4.8 s; the blinks, on a rhythm of their own, are painted where they
  // fall on a part of the idle not seen with them before.
  constexpr float kLaps = 11;
  constexpr int kFrames = 240;
  AppDriver driver({.fresh = true});
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  driver.Tap("Dropdown");
  driver.Tap("Chile");
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  driver.Tap("ButtonContinue");
  driver.UntilReady("ButtonStart");
  const Ref<Companion_In_Login> companion = FindComponent<Companion_In_Login>();
  ASSERT_TRUE(companion);
  // Each frame drawn, as the window draws them.
  drive::FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Wait(kLaps);
  driver.Meter(nullptr);
  ASSERT_FALSE(companion->object->Get<Speak>()->IsSpeaking());
  int shownAgain = 0;
  for (int frame = 0; frame < kFrames && !testing::Test::HasFailure(); ++frame) {
    driver.Step();
    const Asset<Texture> drawn = Frame::Grab();
    shownAgain += Frame::LastStats().viewsShownAgain;
    constexpr int kCheckedEvery = 20;
    if (frame % kCheckedEvery == 0) EXPECT_TRUE(AsIfDrawnAfresh(drawn)) << "frame " << frame;
  }
  EXPECT_GT(shownAgain, kFrames * 8 / 10);
  ExpectClean(driver);
}

}  // namespace
}  // namespace brinko

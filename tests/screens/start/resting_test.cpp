// Screens that wait for a touch paint again only what moves: a companion's looping idle is shown
// from the pictures kept of it once it has come round.

#include <gtest/gtest.h>

#include "platform/scene/find.h"
#include "screens/login/companion_in_login.h"
#include "shell/speak.h"
#include "tests/screens/start/start_support.h"
#include "tests/support/drawn_afresh.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

using drive::AppDriver;

/// On the sign-up welcome of a first start, its companion's idle drawn as the window draws it
/// for `seconds`, each frame.
Ref<Companion_In_Login> RestOnTheSignUpWelcome(AppDriver& driver, float seconds) {
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  driver.Tap("Dropdown");
  driver.Tap("Chile");
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  driver.Tap("ButtonContinue");
  driver.UntilReady("ButtonStart");
  const Ref<Companion_In_Login> companion = FindComponent<Companion_In_Login>();
  drive::FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Wait(seconds);
  driver.Meter(nullptr);
  return companion;
}

TEST(RestingSignUp, TheCompanionIsShownFromThePicturesKeptOfItsIdle) {
  // Its idle comes round in 4.8 s.
  constexpr float kLaps = 11;
  constexpr int kFrames = 240;
  AppDriver driver({.fresh = true});
  const Ref<Companion_In_Login> companion = RestOnTheSignUpWelcome(driver, kLaps);
  ASSERT_TRUE(companion);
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

// Its blinks, 7.3 s apart, share no round with its 4.8 s idle: a frame that blinks shows the
// picture kept of the idle with its eyes open, painted again only around the eyes, as drawing it
// afresh would to the bit, and so does the frame that opens them again. Once the idle has come
// round, no frame paints the whole view.
TEST(RestingSignUp, ABlinkIsPaintedOnlyAroundTheEyesOverThePicturesKeptOfTheIdle) {
  constexpr float kIdleLaps = 15;
  constexpr int kBlinkLap = 7.3 * 60;
  // A frame drawn afresh is kept, which leaves the rest of its blink drawn whole: each blink checks
  // one of its frames, a later one than the blink before.
  constexpr int kCheckedLaps = 4;
  AppDriver driver({.fresh = true});
  const Ref<Companion_In_Login> companion = RestOnTheSignUpWelcome(driver, kIdleLaps);
  ASSERT_TRUE(companion);
  const Ref<Object> eye = companion->object->FindDeep("eyeball_left");
  ASSERT_TRUE(eye);
  const Vec3 open = eye->LocalScale();
  const Ref<theme::View3D> shown = FindComponent<theme::View3D>();
  ASSERT_TRUE(shown);
  const Camera& camera = shown->GetCamera();
  ASSERT_TRUE(camera.target);
  const int whole = camera.target->Width() * camera.target->Height();
  int blinking = 0;
  int apart = 0;
  int checked = 0;
  int reopened = 0;
  int blinks = 0;
  int intoBlink = -1;
  bool afresh = false;
  for (int frame = 0; frame < (1 + kCheckedLaps) * kBlinkLap && !testing::Test::HasFailure();
       ++frame) {
    const bool checks = frame >= kBlinkLap;
    driver.Step();
    const Asset<Texture> drawn = Frame::Grab();
    const int painted = Frame::LastStats().viewPixelsDrawn;
    if (!checks) EXPECT_LT(painted, whole) << "frame " << frame;
    const auto expectAsDrawnAfresh = [&] {
      const Asset<Texture> view = Frame::ReadBack(*camera.target);
      EXPECT_TRUE(AsIfDrawnAfresh(drawn)) << "frame " << frame;
      EXPECT_TRUE(std::ranges::equal(view->Pixels(), Frame::ReadBack(*camera.target)->Pixels()))
          << "frame " << frame;
    };
    if (eye->LocalScale() == open) {
      // Open again, over what the blink painted.
      if (std::exchange(intoBlink, -1) >= 0 && !checks) {
        expectAsDrawnAfresh();
        ++reopened;
      }
      continue;
    }
    if (++intoBlink == 0) {
      ++blinks;
      afresh = false;
    }
    if (!checks) ++blinking;
    if (afresh) continue;
    EXPECT_LT(painted, whole / 4) << "frame " << frame;
    if (!checks && painted > 0) ++apart;
    constexpr int kFramesOfABlink = 12;
    if (!checks || intoBlink != blinks % kFramesOfABlink) continue;
    afresh = true;
    ++checked;
    expectAsDrawnAfresh();
  }
  // Three blinks in a lap, each some twelve frames.
  EXPECT_GT(blinking, 24);
  EXPECT_LT(blinking, 48);
  EXPECT_GT(apart, blinking * 3 / 4);
  EXPECT_GE(checked, 3 * kCheckedLaps - 1);
  EXPECT_GE(reopened, 2);
  ExpectClean(driver);
}

}  // namespace
}  // namespace brinko

#include <gtest/gtest.h>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/continue/ui_continue_challenge.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

const std::string kSlug = "LIN_VIS_Identify_Article_1";

struct Touch {
  const char* button;
  /// After the results show; the next activity opens by itself 7 s after that.
  float after;
  /// How long the finger stays down, as a child's does; a tap of the driver's is a frame or two.
  float held = 0;
};

void PrintTo(const Touch& touch, std::ostream* out) {
  *out << touch.button << "_" << touch.after << "_" << touch.held;
}

class ResultsButtons : public testing::TestWithParam<Touch> {};

TEST_P(ResultsButtons, WinOverTheNextActivityThatOpensByItself) {
  AppDriver driver;
  Play play(driver, kSlug, false);
  EnterActivity(driver, kSlug);
  const ChallengeController& controller = ChallengeController::Instance();
  PlayUntil(play, [&] { return controller.challengeFinished; }, "the results");
  const std::optional<ActivityInfo>& next = UIContinueChallenge::Shared().activityInfoSelected;
  ASSERT_TRUE(next && next->slugActivity != kSlug);
  driver.Wait(GetParam().after);
  if (GetParam().held > 0) {
    driver.Hold(driver.UntilReady(GetParam().button), GetParam().held);
  } else {
    driver.Tap(GetParam().button);
  }

  const bool home = std::string_view(GetParam().button) == "ButtonExit";
  const std::string wanted = home ? "Main" : Activities::Find(kSlug)->scene;
  driver.UntilScene(wanted);
  // Long enough for the next activity to have come, had it been let go.
  driver.Wait(10);
  EXPECT_EQ(Scenes::Current(), wanted);
  EXPECT_EQ(controller.challengePlayed, home ? "" : kSlug);
}

INSTANTIATE_TEST_SUITE_P(Touches, ResultsButtons,
                         testing::Values(Touch{"ButtonExit", 5.2f}, Touch{"ButtonExit", 6.9f},
                                         Touch{"ButtonReset", 5.2f}, Touch{"ButtonReset", 6.9f},
                                         // Pressed before the bar fills, let go after.
                                         Touch{"ButtonExit", 6.8f, 0.4f},
                                         Touch{"ButtonReset", 6.8f, 0.4f}));

}  // namespace
}  // namespace brinko::drive

// What a window's panel hides is not painted: the companion behind the activities window goes on
// idling unseen, and shows as it then stands once the window has gone.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "screens/main/welcome.h"
#include "tests/support/drawn_afresh.h"
#include "theme/view_3d.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

TEST(CoveredMainScene, TheCompanionBehindTheActivitiesWindowIsNotPainted) {
  constexpr int kFrames = 60;
  drive::AppDriver driver;
  driver.UntilReady("ButtonActivities");
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  Camera& camera = welcome->object->GetInChildren<theme::View3D>()->GetCamera();
  driver.Tap("ButtonActivities");
  driver.Wait(1);
  int painted = 0;
  for (int frame = 0; frame < kFrames && !testing::Test::HasFailure(); ++frame) {
    driver.Step();
    const Asset<Texture> drawn = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    painted += stats.viewPixelsDrawn > 0 || stats.viewsShownAgain > 0;
    constexpr int kCheckedEvery = 15;
    if (frame % kCheckedEvery == 0) EXPECT_TRUE(AsIfDrawnAfresh(drawn)) << "frame " << frame;
  }
  EXPECT_EQ(painted, 0);
  EXPECT_FALSE(camera.IsEnabled());

  driver.Tap("ButtonClose");
  driver.Wait(1);
  EXPECT_TRUE(camera.IsEnabled());
  driver.Step();
  EXPECT_TRUE(AsIfDrawnAfresh(Frame::Grab()));
}

}  // namespace
}  // namespace brinko

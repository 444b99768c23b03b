/*
 * Drives the hub browser in the running app: turns it both ways, enters a section, then relaunches
 * to check that it opens at the section entered.
 */
#include <gtest/gtest.h>

#include "core/app_modes.h"
#include "hubs/menu/hubs_controller.h"
#include "hubs/menu/hubs_creator.h"
#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

class HubBrowser : public testing::Test {
 protected:
  // Runs after app is constructed, so the static flag is set on an existing driver but before the
  // test's first tap.
  HubBrowser() { HubsController::hubMode = true; }
  ~HubBrowser() override { HubsController::hubMode = false; }

  drive::AppDriver app;
};

TEST_F(HubBrowser, GoesRoundEntersASectionAndStartsThereNextTime) {
  app.Tap("ButtonLeftHub");
  const Ref<HubsController> hubs = FindComponent<HubsController>();
  EXPECT_EQ(hubs->CurrentHubType(), HUB_TYPE_UI::VIDEOS);
  for (int turn = 0; turn < 6; ++turn) {
    app.Tap("ButtonRightHub");
    app.Wait(2);
  }
  // Nothing is waited for between these taps, so the second can arrive mid-turn; two children must
  // still be left.
  app.Tap("ButtonRightHub");
  app.Tap("ButtonRightHub");
  app.Step();
  EXPECT_EQ(FindComponent<HubsCreator>()->contHub->ChildCount(), 2);

  app.Tap("ButtonEnterHub");
  app.Wait(2);
  EXPECT_FALSE(hubs->object->IsActive());
  EXPECT_TRUE(AppModes::IsTqMode());

  app.Relaunch();
  app.UntilReady("ButtonEnterHub");
  app.Step(2);
  EXPECT_EQ(FindComponent<HubsController>()->CurrentHubType(), HUB_TYPE_UI::BOOKS_TQ);
}

}  // namespace
}  // namespace brinko

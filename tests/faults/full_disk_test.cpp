/*
 * Plays an activity once, then has the disk reported as full and checks that the main scene says
 * so yet still opens the game, and at last plays again without that report.
 */
#include <gtest/gtest.h>

#include "menus/shelf/activity_grid.h"
#include "platform/device/disk_space.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "tests/faults/damage.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

TEST(FullDisk, TheAppSaysSoAndTheGameStillOpens) {
  AppDriver driver;
  ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);

  // Set before the main scene is reached, where the notice is looked for.
  DiskSpace::Replace(DiskSpace{.available = 0, .total = 100});
  driver.UntilScene("Main");
  driver.Tap("ButtonActivities");
  driver.Wait(0.5f);
  EXPECT_FALSE(FindSeen("TextSpaceNeeded").empty()) << "nothing tells that the disk is full";
  driver.Tap("ButtonOk");
  const Ref<Object> card = FindComponents<ActivityGrid>().front()->object->FindDeep(kFaultSlug);
  driver.ScrollTo(card);
  driver.Tap(card);
  driver.Until([] { return Scenes::Current() != "Main"; }, "the game");
  EXPECT_TRUE(driver.Errors().empty()) << fmt::format("{}", fmt::join(driver.Errors(), "; "));
  // Dropped before the relaunch, so that the last play starts without the full disk.
  DiskSpace::Replace(std::nullopt);

  driver.Relaunch();
  const RunReport freed = PlayActivity(driver, kFaultSlug, false);
  EXPECT_TRUE(freed.succeeded) << freed.json.Dump();
}

}  // namespace
}  // namespace brinko::drive

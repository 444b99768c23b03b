/*
 * Checks the hub from which the games of sets are opened. The rule for its padlocks is tested on
 * lists of stars alone, and the driver then taps a locked card and an open one and looks at the
 * scene that follows.
 */
#include "games/numbers/sets_hub/sets_hub.h"

#include <gmock/gmock.h>

#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::sets {
namespace {

TEST(SetsHub, AnActivityOpensOnceTheOneBeforeHasTwoStars) {
  using Stars = std::vector<int>;
  using Locks = std::vector<bool>;
  // Stars of its own also keep an activity open, whatever the one before has: {0, 0, 3} locks just
  // the second.
  const std::vector<std::pair<Stars, Locks>> cases = {
      {{0, 0, 0}, {false, true, true}},   {{1, 0, 0}, {false, true, true}},
      {{2, 0, 0}, {false, false, true}},  {{3, 2, 0}, {false, false, false}},
      {{0, 2, 0}, {false, false, false}}, {{0, 0, 3}, {false, true, false}},
  };
  for (const auto& [stars, locks] : cases) {
    EXPECT_EQ(sets_hub::Locks(stars), locks) << testing::PrintToString(stars);
  }
}

TEST(SetsHub, ItsFirstCardOpensTheFirstGameAndALockedOneNothing) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Sets_Hub_Subtraction");
  drive::Play play(driver, "MAT_VIS_Sets_Hub_Subtraction", false);
  const auto& hub = play.Find<sets_hub::Challenge_MAT_VIS_Sets_Hub>();
  driver.Wait(1);
  ASSERT_EQ(Count(hub.gridGeneric->templates), 3);
  driver.Tap(hub.gridGeneric->templates[1]->padlock);
  // Leaves time for a change of scene, so that staying in the hub means something.
  driver.Wait(2);
  EXPECT_EQ(Scenes::Current(), "Challenge_MAT_VIS_Sets_Hub");
  driver.Tap(hub.gridGeneric->templates[0]->object);
  driver.UntilScene("Challenge_MAT_VIS_1_Subtraction_Sets");
}

}  // namespace
}  // namespace brinko::sets

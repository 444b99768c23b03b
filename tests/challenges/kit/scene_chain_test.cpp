/*
 * Builds a scene link from one set of options and reads back the LevelManager it leaves on the
 * holder object. No scene is loaded: the only call to LoadNextScene comes before the link exists
 * and must do nothing.
 */
#include "challenges/kit/scene_chain.h"

#include <gmock/gmock.h>

#include "challenges/framework/level_manager.h"
#include "platform/scene/scenes.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

TEST(SceneLink, GivesTheSceneItsHandOverInEachModeAndDoesNothingWithoutOne) {
  drive::Driver driver;
  Scene scene("Test");
  // A scene with no link has nothing to hand over to.
  LoadNextScene();
  Object& holder = Object::Create("Holder");
  AddSceneLink(holder, {.cube = {.level = 2, .scenesInLevel = 4, .next = "Next"},
                        .other = {.final = true, .levelCompletedFirst = true},
                        .levels = Levels{4, 4},
                        .tasks = 3,
                        .delay = 0.5f});
  const Ref<LevelManager> manager = holder.Get<LevelManager>();
  // Stops the test here if there is no manager, because the checks below dereference it.
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->cubeRoute.level_index, 2);
  EXPECT_EQ(manager->cubeRoute.numberScenesLevel, 4);
  EXPECT_EQ(manager->cubeRoute.nextSceneName, "Next");
  EXPECT_FALSE(manager->cubeRoute.finalChallengeScene);
  // The options under "other" end up in bookRoute, apart from those of cubeRoute.
  EXPECT_TRUE(manager->bookRoute.finalChallengeScene);
  EXPECT_TRUE(manager->bookRoute.nextSceneLevelCompleted);
  EXPECT_EQ(manager->challengeLevels.Count(), 2);
  EXPECT_EQ(manager->taskToMake, 3);
  EXPECT_EQ(manager->delayTimeToLoadNextLevel, 0.5f);
}

}  // namespace
}  // namespace brinko::kit

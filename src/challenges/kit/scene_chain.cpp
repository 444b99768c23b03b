/*
 * Links the scenes of an activity and reports their progress to the framework. `AddSceneLink`
 * copies a link into a `LevelManager` on the holder, which `LoadNextScene` later finds and sets
 * going, so the link has to be added first. The task count lives in the shared
 * `ChallengeController`, where `AddTaskCompleted` raises it and `TasksCompleted` reads it.
 */
#include "challenges/kit/scene_chain.h"

#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_manager.h"
#include "platform/base/log.h"
#include "platform/scene/find.h"

namespace brinko::kit {
namespace {

LevelManager::Route RouteOf(const SceneLink::Route& route) {
  return {.level_index = route.level,
          .numberScenesLevel = route.scenesInLevel,
          .nextSceneName = route.next,
          .finalChallengeScene = route.final,
          .nextSceneLevelCompleted = route.levelCompletedFirst};
}

}  // namespace

void AddSceneLink(Object& holder, const SceneLink& link) {
  LevelManager& manager = holder.Add<LevelManager>();
  manager.cubeRoute = RouteOf(link.cube);
  // The manager keeps both routes, and `other` goes to the one it calls the book's.
  manager.bookRoute = RouteOf(link.other);
  manager.challengeLevels = link.levels;
  manager.taskToMake = link.tasks;
  manager.delayTimeToLoadNextLevel = link.delay;
}

void LoadNextScene() {
  if (const Ref<LevelManager> manager = FindComponent<LevelManager>()) manager->LoadNextLevel();
}

void AddTaskCompleted() {
  LogWarning("<challenge> - AddTaskCompleted()");
  ChallengeController& controller = ChallengeController::Instance();
  ++controller.tasksCompleted;
  controller.fromInteraction = true;
  ChallengeController::UpgradeProgressBar();
  Challenge::LevelBar().IncreaseLevelBar();
}

int TasksCompleted() {
  return ChallengeController::Instance().tasksCompleted;
}

void DisplayBarInStart(float seconds) {
  ChallengeController& controller = ChallengeController::Instance();
  // The level bar runs the task, so this call returns without waiting out `seconds`.
  controller.leverBar->Run(ChallengeController::DisplayBarInStart(seconds));
}

void UpdateCurrentAction(int action) {
  ChallengeController::UpdateCurrentAction(action);
}

}  // namespace brinko::kit

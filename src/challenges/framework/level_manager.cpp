/*
 * Links the scenes of one challenge: on start it gives the controller this scene's place and
 * tasks, and when they are done it loads what the route names. Shared setup happens once, guarded
 * by the controller's `usedLevelManager`, which outlasts the single scene. The display mode picks
 * the route at each use.
 */
#include "challenges/framework/level_manager.h"

#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "core/app_modes.h"
#include "core/coins_controller.h"
#include "shell/scene_flow.h"

namespace brinko {

const LevelManager::Route& LevelManager::CurrentRoute() const {
  return AppModes::IsNormalMode() ? cubeRoute : bookRoute;
}

void LevelManager::Start() {
  ChallengeController::Instance().scenesInLevel = CurrentRoute().numberScenesLevel;
  ChallengeController::PlayTimer();
  PrepareLevels();
  ChallengeController::SetTasksCurrentScene(CurrentRoute().level_index, taskToMake);
}

void LevelManager::PrepareLevels() const {
  // Later scenes find the flag set and leave the running level bar and its wins alone.
  if (std::exchange(ChallengeController::Instance().usedLevelManager, true)) return;
  Challenge::complexity = Complexity::Moderate;
  ChallengeController::HideProgressBar();
  Challenge::BeginPlay(AppModes::IsNormalMode() ? challengeLevels : Levels{3});
}

void LevelManager::ShowLevelBar() {
  ChallengeController::ShowUICanvas();
  Challenge::LevelBar().ShowLevelBar();
}

Task LevelManager::LoadWithDelay() {
  Challenge::LevelBar().HideLevelBar();
  co_await Seconds(delayTimeToLoadNextLevel);

  ChallengeController& controller = ChallengeController::Instance();
  const Route& route = CurrentRoute();
  ChallengeController::CleanActions();
  ChallengeController::HideUIElements();
  // Without the overlay the next scene loads directly, and `finalChallengeScene` is not looked at.
  if (!route.nextSceneLevelCompleted) {
    SceneFlow::Load(route.nextSceneName);
    co_return;
  }
  controller.newChallengeScene = route.finalChallengeScene ? "" : route.nextSceneName;
  if (route.finalChallengeScene) {
    // Lets the first scene of the next such challenge set its levels up anew.
    controller.usedLevelManager = false;
    controller.finishChallenge = true;
    ChallengeController::HideUICanvas();
  }
  SceneFlow::Load(ChallengeLevelCompleted::kScene);
}

}  // namespace brinko

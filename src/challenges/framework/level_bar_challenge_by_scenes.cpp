/*
 * Adds an equal share of the track for each completed task and lets the fill glide there.
 * `SetProgress` moves `target` and sets the speed, and `Update` follows it and lights the quarters
 * passed. Stars are put out only by `ResetLevelBar`.
 */
#include "challenges/framework/level_bar_challenge_by_scenes.h"

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_track.h"
#include "platform/scene/time.h"

namespace brinko {

void LevelBarChallengeByScenes::Wake() {
  track->SetPoints({0.25f, 0.5f, 0.75f, 1});
}

void LevelBarChallengeByScenes::SetProgress() {
  ChallengeController& controller = ChallengeController::Instance();
  const int tasks = levelCount * controller.scenesInLevel * controller.tasksInstance;
  // The flag is taken first, so it is cleared even when there are no tasks to divide by.
  if (!std::exchange(controller.fromInteraction, false) || tasks <= 0) return;
  // Four levels of two scenes with three tasks make 24 tasks, each worth 1/24.
  target = std::min(target + 1.0f / tasks, 1.0f);
  // Measured from the fill as shown, so an unfinished movement is taken up into the new one.
  speed = (target - track->Fill()) / fill_time;
}

void LevelBarChallengeByScenes::ResetLevelBar() {
  ChallengeController& controller = ChallengeController::Instance();
  controller.currentChallengeLevel = controller.currentAction = controller.levelActions = 0;
  controller.fromInteraction = false;
  levelCount = kQuarters;
  target = 0;
  track->SetFill(0);
  for (int point = 0; point < kQuarters; ++point) {
    track->SetLit(point, false);
  }
}

void LevelBarChallengeByScenes::ShowProgressBar() {
  track->visible = true;
}

void LevelBarChallengeByScenes::HideProgressBar() {
  track->visible = false;
}

void LevelBarChallengeByScenes::Update() {
  if (track->Fill() >= target) return;
  track->SetFill(MoveTowards(track->Fill(), target, speed * Time::Delta()));
  // Thirds and sixths add up to just under a quarter.
  const int lit = static_cast<int>(track->Fill() * kQuarters + 0.001f);
  for (int point = 0; point < lit; ++point) {
    track->SetLit(point, true);
  }
}

}  // namespace brinko

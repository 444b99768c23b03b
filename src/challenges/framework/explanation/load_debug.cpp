/*
 * Applies the time scale and any country or language override, then starts one challenge. The
 * overrides come before the load, so the scene that follows already finds them. A named scene is
 * loaded outright unless the tutorial is wanted; otherwise the activity is looked up and entered
 * through the explanation loader.
 */
#include "challenges/framework/explanation/load_debug.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "core/country.h"
#include "core/language.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/time.h"
#include "shell/scene_flow.h"

namespace brinko {

void LoadDebug::Start() {
  Time::SetScale(timeScale);
  if (!countryOverride.empty()) Country::Set(countryOverride);
  if (const auto language = FromName<LANGUAGE>(langOverride)) Language::SetInfo(*language);

  const Text slug =
      Text(challengePlayed).Replace("challenge_", "").Replace("Challenge_", "").Trim();
  ChallengeController& controller = ChallengeController::Instance();
  controller.challengePlayed = slug;
  if (!sceneToLoad.empty() && !loadTutorial) {
    // This way sets the slug alone; the controller's `currentAccessInfo` stays as it was.
    SceneFlow::Load(Text(sceneToLoad).Trim(), AssetBundleMode::New);
  } else if (const Activity* activity = Activities::Find(slug)) {
    controller.currentAccessInfo = activity->Info();
    controller.currentAccessInfo.haveTutorial = loadTutorial;
    ChallengeController::LoadChallengeExplanation();
  } else {
    LogError("LoadDebug <Start> ActivityToLoad is empty or unknown: {}", slug);
  }
}

}  // namespace brinko

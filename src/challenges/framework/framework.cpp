#include "challenges/framework/framework.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "platform/scene/scenes.h"

namespace brinko {

void RegisterChallengeFramework() {
  NoGyro::tiltsFreely = [] {
    const Activity* open = Activities::Find(ChallengeController::Instance().challengePlayed);
    return open && open->cameraTiltsFreely;
  };
  RegisterExplanationScene();
  Scenes::Register(ChallengeLevelCompleted::kScene, [](Scene&) {
    const int level = ChallengeController::Instance().currentChallengeLevel + 1;
    ChallengeLevelCompleted::Create(level).fromScene = true;
  });
}

}  // namespace brinko

/*
 * Logs a request to open an activity, stores its info in the controller and then loads it, at once
 * or after a transition of one second. `Open` takes no arguments and reads the stored info, so
 * that must be in place before it runs. The flag that turns away requests during the transition
 * lives on the world's one service.
 */
#include "challenges/framework/hub_access_activities.h"

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "shell/brinko_analytics.h"

namespace brinko {

void HubAccessActivities::OpenActivity(ActivityInfo activityInfo, bool fromView) {
  HubAccessActivities& door = World::Get<HubAccessActivities>();
  if (door.doing) return;

  const std::string label = Text(activityInfo.slugActivity).ToLower();
  // Logged before the type is looked at, so a type that opens nothing here is counted too.
  BrinkoAnalytics::LogEventFB("child", "activity_played", label);
  BrinkoAnalytics::LogScreenFB("act_" + label);
  if (activityInfo.typeActivity != TYPE_ACTIVITY::CHALLENGE &&
      activityInfo.typeActivity != TYPE_ACTIVITY::STORY) {
    return;
  }

  ChallengeController& controller = ChallengeController::Instance();
  controller.challengeInitiated = true;
  controller.currentAccessInfo = std::move(activityInfo);
  BrinkoAnalytics::BeginEventTime(BrinkoAnalytics::TIME::Activity);
  if (fromView) {
    Open();
  } else {
    RunDetached(door.OpenAfterTransition());
  }
}

Task HubAccessActivities::OpenAfterTransition() {
  // Held across the wait alone: a second touch in that second returns at the guard in
  // `OpenActivity`, before it is logged or can replace the stored info.
  doing = true;
  if (const Ref<Object> ui = FindObject("CanvasUI")) ui->Get<Canvas>()->SetEnabled(false);
  ChallengeSignals::Instance().transitionStarted.Emit();
  co_await Seconds(1);
  doing = false;
  Open();
}

void HubAccessActivities::Open() {
  ChallengeSignals::Instance().opening.Emit();
  const ActivityInfo& activity = ChallengeController::Instance().currentAccessInfo;
  if (activity.typeActivity == TYPE_ACTIVITY::STORY) {
    ChallengeController::SetDataChallenge();
    ChallengeController::LoadStory(activity.slugActivity);
  } else {
    ChallengeController::LoadChallengeExplanation();
  }
}

}  // namespace brinko

/*
 * Ends the open attempt, either by closing the activity or by starting it again. The public calls
 * only hand an action to `Ending`, which keeps one until the frame ends and then runs it. Closing
 * and replaying both go through `EndAttempt` first, because it still needs the records, answers
 * and coins that the later steps clear or begin anew. After that, closing loads the next activity
 * or the main scene, while a replay loads the same activity again with its records still in
 * memory.
 */
#include "challenges/framework/attempt.h"

#include "challenges/cards/open_cards.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/attempt_store.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "challenges/framework/continue/ui_continue_challenge.h"
#include "challenges/framework/hub_access_activities.h"
#include "challenges/framework/ui_companion_message.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/data_controller.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/scene_flow.h"

namespace brinko::Attempt {
namespace {

/// What closing and replaying have in common.
void EndAttempt() {
  // This has to come first: it writes the duration into `challengeInfoPlayed`, which
  // `ProcessInfoChallenge` then moves into the queue.
  AttemptStore::ResetTimer();
  // Reading the flag also clears it, so it covers one attempt only. When it was set,
  // `ProcessAttempt` is skipped, or the same coins would be queued twice; `ProcessInfoChallenge`
  // still runs, to post what is queued.
  const bool kept = std::exchange(ChallengeController::Instance().attemptKept, false);
  if (!(DataController::IsASchool() && DataController::IsAObserver())) {
    AttemptStore::ProcessInfoChallenge();
    if (!kept) AttemptStore::ProcessAttempt();
  }
  // `ProcessAttempt` reads the coins won and `challengeFinished`, so both are cleared only after
  // it.
  CoinsController::Instance().Clear();
  ChallengeController::Instance().challengeFinished = false;
  ChallengeController::ResetLevels();
  ChallengeController::HideUICanvas();
  ChallengeController::HideUIElements();
  UICompanionMessage::Instance().Reset();
}

// Runs after `EndAttempt`, which saves under `challengeIntelligence` and reads the answers. A
// replay leaves this out, since loading the scene again does not read the child's records again.
void ForgetActivity() {
  ChallengeController& controller = ChallengeController::Instance();
  controller.challengePlayed.clear();
  controller.challengeIntelligence.clear();
  controller.intelligenceData = {};
  controller.challengeInfoPlayed = {};
  Answers::Reset();
  OpenCards::Clear();
}

void RestoreInterface() {
  ChallengeController::ShowButtonsExit(false);
  auto& reminder = BrinkoReminderPlayChallenge::Shared();
  reminder.dontResetUntilClose = false;
  reminder.TIME_LAPSE = BrinkoReminderPlayChallenge::kDefaultLapse;
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
}

/// The activities window switches the display mode for an activity of the other product.
void RestoreDisplayMode() {
  // The flag is taken and cleared in one step, so the mode is switched back once for each time it
  // was set.
  if (!std::exchange(AppModes::Instance().returnLastARDisplay, false)) return;
  if (AppModes::IsTqMode()) {
    AppModes::SetByTouchActivities(ARDISPLAY::CUBES);
  } else if (AppModes::IsCubeMode()) {
    AppModes::SetByTouchActivities(ARDISPLAY::BOOKS);
  } else if (AppModes::IsMorviMode()) {
    AppModes::SetByTouchActivities(ARDISPLAY::MORVI);
  }
}

void Close(std::optional<ActivityInfo> next) {
  EndAttempt();
  ForgetActivity();
  RestoreInterface();
  BrinkoInfo::Instance().fromChallenge = true;
  // Listeners run after the activity's records are cleared and before the next scene is asked for.
  ChallengeSignals::Instance().closed.Emit();
  RestoreDisplayMode();
  if (next) {
    HubAccessActivities::OpenActivity(std::move(*next));
  } else {
    SceneFlow::LoadMainScene();
  }
}

void Replay() {
  EndAttempt();
  // The new attempt reports its own answers alone.
  for (ACUnique& card : OpenCards::Instance().cards.unique) {
    for (QuestionData& question : card.questionsCard) {
      // The counts are zeroed only now, after `EndAttempt` has saved the cards.
      question.atsObtained = question.scsObtained = 0;
    }
  }
  ChallengeController& controller = ChallengeController::Instance();
  const ActivityInfo& activity = controller.currentAccessInfo;
  // `EndAttempt` moved the old record out, so the new attempt needs one of its own before its
  // scene loads.
  controller.challengeInfoPlayed = BrinkoLog_CHALLENGE_PLAYED::Begin(
      ChildrensController::ChildPlaying().id, activity.slugActivity);
  if (activity.typeActivity == TYPE_ACTIVITY::STORY) {
    ChallengeController::LoadStory(activity.slugActivity);
  } else {
    ChallengeController::LoadChallengeScene(false);
  }
}

class Ending final : public Service {
 public:
  static void Request(std::function<void()> action) {
    Ending& self = World::Get<Ending>();
    // If a close and a replay are asked for in the same frame, the one that came first is kept and
    // the other is dropped.
    if (!self.pending) self.pending = std::move(action);
  }

  void EndFrame() override {
    // `pending` is emptied before the action runs, so a request made by the action itself is
    // stored and waits for a later `EndFrame`.
    if (const auto action = std::exchange(pending, {})) action();
  }

 private:
  std::function<void()> pending;
};

}  // namespace

void CloseChallenge(bool nextActivity) {
  std::optional<ActivityInfo> next;
  // The choice is copied at the time of the request, so the close does not depend on the results
  // screen when the frame ends.
  if (nextActivity) next = UIContinueChallenge::Shared().activityInfoSelected;
  Ending::Request([next] { Close(next); });
}

void CloseChallengeUncompleted() {
  // Logged at once, while `challengePlayed` still has its value; the queued close clears it.
  BrinkoAnalytics::LogActivityUncompleted(ChallengeController::Instance().challengePlayed);
  CloseChallenge();
}

void ResetChallenge() {
  Ending::Request(Replay);
}

}  // namespace brinko::Attempt

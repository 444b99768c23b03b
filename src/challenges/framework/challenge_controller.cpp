/*
 * Holds the state of the open activity and drives its opening. `LoadChallengeExplanation` fills
 * that state from the child's saved records, then loads either the explanation or the activity's
 * own scene. The constructor builds the interface, and later calls show or hide its groups without
 * rebuilding it. `ChallengeSession` functions defined here forward to the one controller, so their
 * callers need only that base. When an attempt ends, `ResetLevels` clears the level state so that
 * the next one starts from empty bars.
 */
#include "challenges/framework/challenge_controller.h"

#include "challenges/cards/open_cards.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/attempt.h"
#include "challenges/framework/challenge_interface.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "challenges/framework/hub_access_activities.h"
#include "challenges/framework/level_bar_challenge_by_scenes.h"
#include "challenges/framework/level_bar_rainbow.h"
#include "content/ab_manager.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "shell/scene_flow.h"
#include "shell/sort_orders.h"

namespace brinko {

void PlayTime::Add(float elapsed) {
  seconds += elapsed;
  // At 59.9 seconds, a frame of 0.5 passes the limit and leaves 1 minute and 0 seconds. Exactly 60
  // stays in `seconds`, and `Duration` gives 60 either way.
  if (seconds <= 60) return;
  seconds = 0;
  ++minutes;
}

ChallengeController::ChallengeController()
    : ChallengeSession(SceneFlow::Instance().challengePlayed),
      challengeInitiated(SceneFlow::Instance().challengeInitiated),
      challengeFinished(SceneFlow::Instance().challengeFinished),
      ui(ChallengeInterface::Create()) {
  // Both bars come from the interface, so it must exist before these shortcuts are set.
  leverBar = ui->levelBar;
  progressBar = ui->progressBar;
  ABManager::Instance().completed.Connect([] {
    // The controller is looked up when the signal fires instead of being captured, so the callback
    // holds no pointer that could go stale. Taking the flag makes one opening ask for its lines
    // once; other bundle loads find it false.
    ChallengeController* self = World::Find<ChallengeController>();
    if (self && std::exchange(self->explanationAhead, false))
      self->explanationLines = ChallengeExplanation::LinesToSay(*self);
  });
}

void ChallengeController::Animate() {
  // Time passes only between `PlayTimer` and `StopTimer`.
  if (!stopTimer) playTime.Add(Time::Delta());
}

ChallengeData& ChallengeController::GetChallengeData() {
  IntelligenceData& data = Instance().intelligenceData;
  const std::string& slug = Instance().currentAccessInfo.slugActivity;
  // A first play finds no record, so one is added that carries only the slug as its name.
  if (ChallengeData* found = data.GetChallengeData(slug)) return *found;
  return data.challenges.emplace_back(ChallengeData{.name = slug});
}

void ChallengeController::LoadChallengeExplanation() {
  // Comes first because `LoadChallengeScene` relies on the `challengePlayed` that it sets.
  SetDataChallenge();
  ChallengeController& self = Instance();
  self.explanationLines.clear();
  // Set before the load begins, since the bundles' completion is what consumes it. Lines left from
  // an earlier activity are cleared above.
  self.explanationAhead = self.currentAccessInfo.haveTutorial;
  if (self.currentAccessInfo.haveTutorial) {
    SceneFlow::Load("Challenge_Explanation", AssetBundleMode::New);
  } else {
    LoadChallengeScene(true);
  }
}

void ChallengeController::SetDataChallenge() {
  ChallengeController& self = Instance();
  const std::string slug = self.currentAccessInfo.slugActivity;
  self.challengePlayed = slug;
  self.challengeIntelligence = self.currentAccessInfo.slugIntelligence;
  // These defaults and the file names are set before the activity's own `prepare`, so whatever
  // that sets stands.
  self.needCaseBalloon = self.needCaseXylo = false;
  SetNameFiles("SE_" + slug + "_Step", "CE_" + slug);

  const Activity* activity = Activities::Find(slug);
  if (activity && activity->prepare) activity->prepare();
  // Only a story with at least one unique card has a story card, and its first card is taken.
  const bool hasStoryCard =
      activity && activity->type == TYPE_ACTIVITY::STORY && !activity->cards.unique.empty();
  self.storyCard = hasStoryCard ? activity->cards.unique.front().id : "";

  const std::string childId = ChildrensController::ChildPlaying().id;
  self.intelligenceData = ChildFiles::LoadIntelligenceData(self.challengeIntelligence, childId);
  // Loading replaces the whole record, so the name is set afterwards.
  self.intelligenceData.name = self.challengeIntelligence;
  OpenCards::LoadArchievementsCardsData(childId, slug);
  // Called for its side effect: it adds the activity's record to the data just loaded if it is
  // missing.
  GetChallengeData();
  self.challengeInfoPlayed = BrinkoLog_CHALLENGE_PLAYED::Begin(childId, slug);
}

void ChallengeController::LoadIntelligenceDataFromChallenge(std::string intelligence,
                                                            std::string slug) {
  // Must precede `SetDataChallenge`, which reads the records of the child who is playing.
  ChildrensController::SetFirstChildUser();
  // The whole structure is replaced, so fields not named here return to their defaults.
  Instance().currentAccessInfo = {.slugActivity = std::move(slug),
                                  .slugIntelligence = std::move(intelligence)};
  SetDataChallenge();
}

void ChallengeController::LoadChallengeScene(bool modeNew) {
  const std::string& slug = Instance().challengePlayed;
  const Activity* activity = Activities::Find(slug);
  ShowButtonsExit(true);
  // An activity that is not registered falls back to a scene named after its slug: "turtle" loads
  // "Challenge_turtle".
  SceneFlow::Load(activity ? activity->FirstScene() : "Challenge_" + slug,
                  modeNew ? AssetBundleMode::New : AssetBundleMode::Keep);
}

void ChallengeController::LoadStory(std::string storyId) {
  ABManager::Instance().idStory = std::move(storyId);
  // From here on `challengePlayed` no longer holds the activity's slug. A replay takes the slug
  // from `currentAccessInfo`, which is left alone.
  Instance().challengePlayed = "Story";
  ShowButtonsExit(true);
  SceneFlow::Load("Story", AssetBundleMode::New);
}

void ChallengeSession::SetNameFiles(std::string nameImg, std::string nameAudio) {
  ChallengeController::Instance().finalNameImg = std::move(nameImg);
  ChallengeController::Instance().finalNameAudio = std::move(nameAudio);
}

void ChallengeSession::PlayTimer() {
  ChallengeController::Instance().stopTimer = false;
}

void ChallengeSession::StopTimer() {
  ChallengeController::Instance().stopTimer = true;
}

void ChallengeSession::ShowUICanvas() {
  // Only the opacity changes, so the bars keep their state while hidden.
  ChallengeController::Instance().ui->barsGroup->alpha = 1;
}

void ChallengeSession::HideUICanvas() {
  ChallengeController::Instance().ui->barsGroup->alpha = 0;
}

void ChallengeController::ShowUIElements() {
  // The progress bar has a group of its own, so it is shown and hidden apart from the other bars.
  Instance().ui->progressGroup->alpha = 1;
}

void ChallengeController::HideUIElements() {
  Instance().ui->progressGroup->alpha = 0;
}

void ChallengeController::ShowProgressBar() {
  Instance().progressBar->ShowProgressBar();
}

void ChallengeSession::HideProgressBar() {
  ChallengeController::Instance().progressBar->HideProgressBar();
}

ChallengeSession* ChallengeSession::Find() {
  return World::Find<ChallengeController>();
}

void ChallengeSession::CloseActivity(bool nextActivity) {
  Attempt::CloseChallenge(nextActivity);
}

void ChallengeSession::OpenActivity(ActivityInfo activityInfo, bool fromView) {
  HubAccessActivities::OpenActivity(std::move(activityInfo), fromView);
}

void ChallengeSession::EnableElements(bool enabled) {
  // Switches the canvas as a whole, leaving each group's opacity as it was for when it is enabled
  // again.
  ChallengeController::Instance().ui->object->Get<Canvas>()->SetEnabled(enabled);
}

bool ChallengeSession::ExitButtonShown() {
  const Ref<ChallengeInterface>& ui = ChallengeController::Instance().ui;
  // Any opacity above zero counts as shown.
  return ui && ui->exitGroup && ui->exitGroup->alpha > 0;
}

void ChallengeSession::ShowExitButton(bool shown) {
  // `ShowButtonsExit` uses the interface without testing it, hence the test here.
  if (ChallengeController::Instance().ui) ChallengeController::ShowButtonsExit(shown);
}

void ChallengeController::ShowButtonsExit(bool shown) {
  Instance().ui->exitGroup->SetShown(shown);
}

void ChallengeSession::OpenView(Component& owner, std::function<void()> close) {
  ChallengeController::Instance().ui->views.push_back({owner, std::move(close)});
}

void ChallengeSession::CloseViews(const Component& owner) {
  // Drops every entry of this owner, matched by identity. The stored `close` functions are not
  // called.
  std::erase_if(ChallengeController::Instance().ui->views,
                [&](const ChallengeInterface::View& view) { return view.owner.Get() == &owner; });
}

Task ChallengeController::DisplayBarInStart(float seconds) {
  ShowUIElements();
  co_await Seconds(seconds);
  // The controller is asked for again after the wait instead of being held across it.
  Instance().leverBar->ShowLevelBar();
}

LevelBarRainbow& ChallengeController::SetLevelBarRainbow(int amount, int startAt, bool interactable,
                                                         std::function<void()> onChange) {
  // Sorted one step below the level overlay, so the overlay covers it.
  Canvas& canvas = Canvas::CreateOverlay("CanvasLevelBarRainbow", SortOrder::kLevelOverlay - 1);
  LevelBarRainbow& bar = canvas.object->Add<LevelBarRainbow>();
  Instance().levelBarRainbow = bar;
  // A negative amount becomes 0, and the start is then held to the amount: 7 of 5 starts at 5, and
  // 3 of -1 starts at 0.
  amount = std::max(amount, 0);
  bar.CreateNew(amount, std::min(startAt, amount), interactable, std::move(onChange));
  return bar;
}

void ChallengeController::SetCurrentLevel(int number, int actions) {
  Instance().currentChallengeLevel = number;
  Instance().levelActions = actions;
  // The bar is redrawn last, once the new level and action count are in place.
  UpgradeProgressBar();
}

void ChallengeController::SetTasksCurrentScene(int level, int tasks) {
  // Zero tasks are only reported; the values are still stored and the bar is updated.
  if (tasks == 0) LogWarning("Tasks equal 0, review LevelManager.");
  Instance().currentChallengeLevel = level;
  Instance().tasksInstance = tasks;
  UpgradeProgressBar();
}

void ChallengeController::UpgradeProgressBar() {
  Instance().progressBar->SetProgress();
}

void ChallengeController::ResetLevels() {
  ChallengeController& self = Instance();
  self.leverBar->InitializeLeverBar();
  self.progressBar->ResetLevelBar();
  self.progressBar->HideProgressBar();
  // Clearing `usedLevelManager` lets the first scene of the next attempt set the level bar up
  // again.
  self.levelBarUsed = self.finishChallenge = self.usedLevelManager = false;
  self.tasksCompleted = 0;
  self.newChallengeScene.clear();
  // This count is shared by all levels rather than held by the controller, so it needs its own
  // reset.
  Level::levelsInChallenge = 0;
}

}  // namespace brinko

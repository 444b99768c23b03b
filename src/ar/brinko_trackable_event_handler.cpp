/*
 * Turns the tracker's found and lost signals for one target into content that is launched, paused,
 * resumed or destroyed. A find goes through OnTrackingFound to TrackingTheTrackable, which
 * launches content or resumes what is still there; a loss pauses it and starts a countdown that
 * ends in DestroyExperience. `wasTracked` and `waitTime` hold the target's own stage, while
 * BrinkoDataTrackable and the shared State tell the rest of the program which targets show
 * content. A cube face may have to wait, and Update then repeats its find once the other face is
 * gone.
 */
#include "ar/brinko_trackable_event_handler.h"

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "ar/relationship.h"
#include "ar/target_tables.h"
#include "ar/tracking_signals.h"
#include "challenges/framework/challenge_controller.h"
#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/log_queue.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/light.h"
#include "platform/scene/object_template.h"
#include "platform/storage/settings.h"
#include "platform/tracking/image_target.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/main_scene_link.h"
#include "shell/message_bar.h"

namespace brinko {
namespace {

using Handler = BrinkoTrackableEventHandler;

constexpr char kKiteMarker[] = "marker_zuq3_76_medial_consonant_exp_1";
constexpr char kCoverDXQ1[] = "cover_book_dxqt1_marker";
constexpr char kFaceN[] = "cube_03_letter_n";
/// Its scene is set in space.
constexpr char kStandMarker[] = "marker_stand_mx_2";
constexpr float kDimLight = 0.2f;

bool IsNumber(std::string_view target) {
  return target.find("number") != std::string_view::npos;
}

bool AreSightWordsOn() {
  return Settings::GetInt(SettingKeys::SIGHT_WORD) == 1;
}

// Only direct children of `contTrackables` that bear a handler are listed, and the list is empty
// when there is no controller. Callers walk their own copy of the references.
std::vector<Ref<Handler>> AllHandlers() {
  std::vector<Ref<Handler>> handlers;
  const Ref<BrinkoARController> controller = BrinkoARController::Instance();
  if (!controller) return handlers;
  for (const Object* target : controller->contTrackables->ChildSpan()) {
    if (const Ref<Handler> handler = target->Get<Handler>()) handlers.push_back(handler);
  }
  return handlers;
}

void ShowScanReminder(bool shown) {
  if (const Ref<CameraView> view = MainSceneLink::Instance().view) {
    const Ref<BrinkoReminderPlayTracking> reminder = view->reminderTracking;
    shown ? reminder->ShowVisualReminder() : reminder->HideVisualReminder();
  } else if (const Ref<Object> mask = BrinkoARController::Shared().maskTargetAux) {
    mask->SetActive(shown);
  }
}

void ShowButtonsBottom(bool shown) {
  if (const Ref<CameraView> view = MainSceneLink::Instance().view)
    view->ShowButtonsBottomInARView(shown);
}

// Each launch is reported to analytics, but a parent's list takes a target once, and only that
// first visit saves the user data and queues a log entry.
void RecordVisit(const std::string& target) {
  BrinkoAnalytics::LogExperienceView(target);
  if (!DataController::IsAParent()) return;
  std::vector<std::string>& visited = DataController::Instance().parent.visited_experiences;
  if (std::ranges::count(visited, target) > 0) return;
  visited.push_back(target);
  DataController::SaveUserData();
  LogQueue::AddVisit(target);
}

// Two faces may bring the same word, so a loss may take out one entry only: from {sol, luna, sol},
// losing one "sol" leaves {luna, sol}.
void EraseFirst(std::vector<std::string>& list, const std::string& value) {
  if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

// Once `kiteGameCreated` is false, finding the marker again leaves the ordinary interface in place
// until a new game has been created.
void ResetKiteGame() {
  ContentChoices::Instance().kiteGameCreated = false;
  TrackingSignals::Instance().kiteGameDestroyed.Emit();
  ChallengeController::Instance().challengeFinished = false;
  ChallengeController::HideProgressBar();
  ChallengeController::HideUICanvas();
  ChallengeController::ResetLevels();
}

}  // namespace

void BrinkoTrackableEventHandler::Start() {
  object->Get<ImageTarget>()->Listen(*this, [this](bool found) { OnTrackableStateChanged(found); });
}

// The deferred find runs OnTrackingFound from its start, so the mode is checked again and
// `trackableFound` names this face again.
void BrinkoTrackableEventHandler::Update() {
  // A cube that is turned shows its next face before it hides the last.
  if (waitsForCube && !AlreadyExitExperienceInCube()) OnTrackingFound();
}

void BrinkoTrackableEventHandler::LateUpdate() {
  // A download may end while the target is out of sight.
  if (waitTime.IsRunning()) paused.Pause(*object);
}

void BrinkoTrackableEventHandler::OnTrackableStateChanged(bool found) {
  // The scene is being taken down.
  if (!BrinkoARController::Instance()) return;
  found ? OnTrackingFound() : OnTrackingLost();
}

void BrinkoTrackableEventHandler::OnTrackingFound() {
  if (wasTracked) return;
  const std::string& name = object->name;
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  data.trackableFound = name;
  data.currentTrackableBehaviour = object;
  UIViewsController::OnlyHideMsgBarAR();
  waitsForCube = false;

  // `trackableFound` and `currentTrackableBehaviour` are already set here, so they can name a
  // target that shows nothing.
  if (!BrinkoARController::Instance()->IsPartOfItem()) {
    if (!data.displayingExp)
      UIViewsController::DisplayBarAdviceMsg(Texts::GetTextUI("ui_this_experience"), true, false);
    return;
  }

  LogInfo("<tracking><experience> - {} FOUND - SHOW", name);
  BrinkoAnalytics::LogEventFB("child", "exp_played", name);
  BrinkoAnalytics::LogScreenFB("exp_" + name);
  if (AreSightWordsOn()) ContentChoices::Instance().SWBoolChecker = !IsNumber(name);

  // Neither a target sent to the operations nor a waiting face sets `wasTracked`. Its loss
  // therefore starts no countdown, and a later OnTrackingFound can still show it.
  if (Shared().canvasOperationsActived) {
    TrackingSignals::Instance().foundForOperations.Emit();
  } else if (AlreadyExitExperienceInCube()) {
    waitsForCube = true;
  } else {
    ShowInterface(true);
    TrackingTheTrackable();
  }
  BrinkoScreenTimer::Play();
}

// While `trackableInTracking` holds a face of cube 3, another face of cube 3 waits but a face of
// cube 7 does not. LeaveView takes a lost face out of that list, which ends the wait.
bool BrinkoTrackableEventHandler::AlreadyExitExperienceInCube() const {
  // Cube 1 is also the book fair's, whose faces all show at once.
  const int cube = TargetTables::CubeOf(object->name);
  if (cube <= 1 || !AppModes::InStandardARMode()) return false;
  return std::ranges::count(BrinkoDataTrackable::Instance().trackableInTracking, cube,
                            TargetTables::CubeOf) > 0;
}

void BrinkoTrackableEventHandler::TrackingTheTrackable() {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  // The countdown has to stop before the content resumes: while it runs, LateUpdate pauses the
  // content every frame, and at its end the content is destroyed.
  waitTime.Stop();
  paused.Resume();
  wasTracked = true;
  data.trackableLost = false;
  ShowScanReminder(false);

  // The word scene outlives the content that DestroyExperience removes, so `iteration` goes on
  // counting across sightings. A word that the loss interrupted is taken up again here.
  Ref<TargetScene> generation = OwnGeneration();
  if (generation) {
    ++generation->iteration;
    if (!generation->wordFinish && !generation->continueWord) generation->ContinueWord();
  } else {
    generation = BrinkoDataTrackable::AddGeneration(*object);
  }
  Shared().isTracking = true;
  MainSceneLink::Instance().trackedTarget = object->name;
  Shared().generation = generation;
  Shared().experience = object;

  // Content that survived a short loss still has `generated` set, and is resumed without a second
  // launch or visit.
  if (!generation->generated) {
    RecordVisit(object->name);
    BrinkoDataTrackable::LaunchExperience(*generation);
    // The next launch, for whichever target, overwrites the shared slug. This copy lets LeaveView
    // remove the same word that EnterView added.
    slugObjectInTrackable = data.slugObjectTracking;
  }
  // This comes after the launch because EnterView needs the slug that the launch gave.
  EnterView();
}

void BrinkoTrackableEventHandler::EnterView() {
  if (!AppModes::InStandardARMode() || TargetTables::CubeOf(object->name) == 0) return;
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  data.trackableInTracking.push_back(object->name);
  if (!slugObjectInTrackable.empty()) data.slugsObjectsInTracking.push_back(slugObjectInTrackable);
  CubeLinks::NewReviewRelationship();
}

// The mode is not asked again: a face that entered in the standard mode must leave the lists even
// if the mode has changed since. Nothing erased means that it never entered, and there are no
// links to undo.
void BrinkoTrackableEventHandler::LeaveView() {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  if (std::erase(data.trackableInTracking, object->name) == 0) return;
  EraseFirst(data.slugsObjectsInTracking, slugObjectInTrackable);
  CubeLinks::EliminateConnections(object->name);
}

void BrinkoTrackableEventHandler::OnTrackingLost() {
  waitsForCube = false;
  // The flag is cleared before FindShown runs below, so this target cannot be picked as the one
  // that is still shown.
  if (!std::exchange(wasTracked, false)) return;
  const std::string& name = object->name;
  LogInfo("<tracking><experience> {} LOST", name);

  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  data.trackableLost = true;
  data.lastTrackable = name;
  data.oneShots = {};
  if (!IsNumber(name) && AreSightWordsOn()) ContentChoices::Instance().SWBoolChecker = true;
  if (name == TargetTables::kPetsCover) Settings::SetInt(SettingKeys::FIRST_TIME_MDUP1, 1);

  if (const Ref<TargetScene> generation = OwnGeneration()) {
    // TrackingTheTrackable reads this as an interrupted word and calls ContinueWord when the
    // target returns.
    if (!generation->wordFinish) generation->continueWord = false;
    generation->trackable = name;
  }
  paused.Pause(*object);
  waitTime = Run(CountWaitTime());
  LeaveView();
  ShowInterface(false);

  BrinkoReminderPlayTracking::ResetCounterReminderPlay();
  const Ref<Object> other = FindShown([](std::string_view) { return true; });
  Shared().isTracking = bool(other);
  // Only the loss of the target shown last hands the shared pair on. With A, B and C shown in that
  // order, losing C moves it to the first shown in child order, while losing A leaves it on C.
  if (Shared().experience == object && other) {
    Shared().experience = other;
    Shared().generation = other->Get<TargetScene>();
  }
  // The name comes from `experience`, not from `other`, since `other` may be a different shown
  // target when the pair has not moved.
  MainSceneLink::Instance().trackedTarget = other ? Shared().experience->name : "";
  if (!Shared().isTracking) ShowScanReminder(true);
}

void BrinkoTrackableEventHandler::ShowInterface(bool found) const {
  const std::string& name = object->name;
  const MainSceneLink& link = MainSceneLink::Instance();

  if (const Ref<TargetButtons> buttons = link.targetButtons) {
    if (HasSwitchNN(name))
      found&& Language::Is(LANGUAGE::ES) ? buttons->DisplayNN() : buttons->HideNN();
    if (name == TargetTables::kInterIntraFace) buttons->ShowButtonsInterIntra(found);
  }
  if (name == kCoverDXQ1) ShowCoverDXQ1(found);

  // Losing the kite marker brings the ordinary interface back in any case; finding it swaps in the
  // challenge's canvas only if the game already exists.
  if (IsKiteExp() && !found) {
    if (link.view) link.view->ShowUIInterface();
    ChallengeController::HideUICanvas();
  } else if (IsKiteExp() && ContentChoices::Instance().kiteGameCreated) {
    if (link.view) link.view->HideUIInterface();
    ChallengeController::ShowUICanvas();
  }

  // A loss leaves the light as it is, and the next target found sets it for itself.
  if (const Ref<Light> light = BrinkoARController::Instance()->lightAR; light && found)
    light->intensity = name == kStandMarker ? kDimLight : BrinkoARController::kLightIntensity;
}

// A number that returns after 0.8 seconds keeps its content; after 1.2 seconds it gets new
// content, while another target would still have its own until 2 seconds.
Task BrinkoTrackableEventHandler::CountWaitTime() {
  co_await Seconds(IsNumber(object->name) ? 1.0f : 2.0f);
  DestroyExperience();
}

void BrinkoTrackableEventHandler::DestroyExperience() {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  const std::string& name = object->name;

  if (name == kCoverDXQ1 && data.canvasConverDXQ1) data.canvasConverDXQ1->Destroy();
  if (name == TargetTables::kPetsCover && ExperienceWishes::Instance().needScanPet) {
    if (data.canvasMorviPetAR) data.canvasMorviPetAR->Destroy();
    ShowButtonsBottom(true);
  }
  if (IsKiteExp()) ResetKiteGame();
  if (name == kFaceN) MainSceneLink::Instance().displayExpNN = false;

  // With this flag cleared the next sighting launches anew. It must also happen before
  // `displayingExp` is worked out below, or this target would count itself.
  if (const Ref<TargetScene> generation = OwnGeneration()) generation->generated = false;
  // These scripts sit on the target's own object, where DestroyChildren does not reach them.
  for (const Ref<Experience>& script : object->GetAll<Experience>())
    script->DestroyComponent();
  object->DestroyChildren();
  // What was paused is now destroyed, so a later Resume must not find it here.
  paused = {};

  data.displayingExp = std::ranges::any_of(AllHandlers(), [](const Ref<Handler>& each) {
    const Ref<TargetScene> generation = each->OwnGeneration();
    return generation && generation->generated;
  });
}

// OnTrackingLost starts the countdown of a shown target, which is then cut short. A target lost a
// moment earlier ignores that call, but its countdown still runs, so its content goes too.
void BrinkoTrackableEventHandler::DropAll() {
  for (const Ref<Handler>& handler : AllHandlers()) {
    handler->OnTrackingLost();
    if (!handler->waitTime.IsRunning()) continue;
    handler->waitTime.Stop();
    handler->DestroyExperience();
  }
}

// Targets that already show content return at once from OnTrackingFound, thanks to `wasTracked`.
void BrinkoTrackableEventHandler::FindAllInSight() {
  for (const Ref<Handler>& handler : AllHandlers()) {
    if (handler->object->Get<ImageTarget>()->IsFound()) handler->OnTrackingFound();
  }
}

// The first match in child order wins. A lost target whose content is only paused does not count.
Ref<Object> BrinkoTrackableEventHandler::FindShown(bool (*matches)(std::string_view target)) {
  for (const Ref<Handler>& handler : AllHandlers()) {
    if (handler->wasTracked && matches(handler->object->name)) return handler->object;
  }
  return {};
}

bool BrinkoTrackableEventHandler::HasSwitchNN(std::string_view target) {
  return target.find("letter_n") != std::string_view::npos &&
         !BrinkoDataTrackable::IsBook(TQMODE::JQV1);
}

bool BrinkoTrackableEventHandler::IsKiteExp() const {
  return AppModes::IsTqMode() && object->name == kKiteMarker;
}

// The canvas is made at the first showing and then only switched on and off. If its template does
// not load, the bottom buttons stay as they were.
void BrinkoTrackableEventHandler::ShowCoverDXQ1(bool shown) {
  Ref<Object>& canvas = BrinkoDataTrackable::Instance().canvasConverDXQ1;
  if (shown && !canvas) {
    const auto recipe = Resources::Load<ObjectTemplate>("Prefabs/UI/UICover_dxq1_canvas");
    if (recipe) canvas = recipe->Instantiate();
  }
  if (!canvas) return;
  canvas->SetActive(shown);
  ShowButtonsBottom(!shown);
}

Ref<TargetScene> BrinkoTrackableEventHandler::OwnGeneration() const {
  // One that is being replaced stays, ahead of the new one, until the frame ends.
  const std::vector<Ref<TargetScene>> scenes = object->GetAll<TargetScene>();
  return scenes.empty() ? nullptr : scenes.back();
}

}  // namespace brinko

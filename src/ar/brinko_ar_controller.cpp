/*
 * Turns the open activity or the app's mode into a set of live targets and loads it into the
 * tracker. A script raises `needSetTrackables`; the first `Update` with the tracker ready takes
 * the request and chooses a `LiveSet`, and `Rebuild` swaps the databases and prepares the targets'
 * objects. `Switches` outlives scenes and points to the one registered controller, while the
 * loaded databases go with that controller.
 */
#include "ar/brinko_ar_controller.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/live_set.h"
#include "ar/target_tables.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_signals.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/tracker_databases.h"
#include "platform/base/log.h"
#include "platform/tracking/tracker.h"
#include "shell/scene_flow.h"

namespace brinko {
namespace {

/// Nothing for a mode that has no targets of its own; the live ones then stay.
const Activity* OpenWithCamera() {
  // Tested first, so that a challenge whose name is still kept in `SceneFlow` does not count once
  // the camera's view is no longer its own.
  if (!BrinkoARController::Shared().arInChallenge) return nullptr;
  return Activities::Find(SceneFlow::Instance().challengePlayed);
}

/// Sheets that an activity listens to itself.
const std::vector<std::string>* OwnSheets() {
  const Activity* open = OpenWithCamera();
  if (!open || open->cameraSheets.targets.empty()) return nullptr;
  return &open->cameraSheets.targets;
}

// Goes by precedence: the activity's own sheets, then its product, then the app's mode. Reaching
// the last line uses up `specificModeMorvi`; an earlier return leaves it waiting for a later
// rebuild. With `APPTYPE::MORVI`, an activity that has the camera but neither sheets nor a product
// gives nothing.
std::optional<LiveSet> TakeWantedSet() {
  const Activity* open = OpenWithCamera();
  if (open && OwnSheets()) return LiveSet{open->cameraSheets.databases, open->cameraSheets.targets};
  const AppModes& modes = AppModes::Instance();
  BrinkoARController::Switches& switches = BrinkoARController::Shared();
  // An activity over a product looks for that product's marker, whatever the app was opened for.
  const bool overProduct = open && open->cameraOverProduct;
  if (!overProduct) {
    if (modes.appType == APPTYPE::BRINKO) return LiveSet::OfCubes();
    if (modes.appType == APPTYPE::TQ) return LiveSet::OfBook(modes.tqMode);
    if (modes.appType != APPTYPE::MORVI || switches.arInChallenge) return std::nullopt;
  }
  const MORVIMODE specific = std::exchange(switches.specificModeMorvi, MORVIMODE::None);
  return LiveSet::OfMorviProduct(specific == MORVIMODE::None ? modes.morviMode : specific);
}

/// Targets leave with their scene without being reported lost.
void ForgetTargets() {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  data.trackableFound.clear();
  data.lastTrackable.clear();
  data.trackableInTracking.clear();
  data.slugsObjectsInTracking.clear();
  data.displayingExp = false;
  data.needBackButtonHub = false;
  data.oneShots = {};
  BrinkoTrackableEventHandler::Shared().isTracking = false;
  BrinkoTrackableEventHandler::Shared().canvasOperationsActived = false;
}

}  // namespace

// Closing an activity asks for a rebuild. With `arInChallenge` down, `OpenWithCamera` finds no
// activity, so the next set is chosen from the app's mode.
BrinkoARController::Switches::Switches() {
  ChallengeSignals::Instance().closed.Connect([this] {
    BrinkoDataTrackable::Instance().trackableFound.clear();
    arInChallenge = false;
    needSetTrackables = true;
  });
}

void BrinkoARController::Wake() {
  // A second controller removes its own object and leaves the first registered. `OnDestroy`
  // returns early for a controller that is not the registered one, so the shared state of the
  // first is kept.
  if (Instance()) return object->Destroy();
  Shared().instance = *this;
  ForgetTargets();
}

void BrinkoARController::OnDestroy() {
  if (Instance().Get() != this) return;
  Shared().instance = nullptr;
  CleanCurrentTrackables();
  BrinkoTrackableEventHandler::Shared().isTracking = false;
}

void BrinkoARController::Update() {
  // This test must come before the exchange below: a request raised before the tracker has started
  // then stays up instead of being spent.
  if (!BrinkoInfo::Instance().trackerHasInitialized) return;
  if (!std::exchange(Shared().needSetTrackables, false)) return;
  // When no set is wanted the request is spent all the same, and the targets stay as they were.
  if (const std::optional<LiveSet> set = TakeWantedSet()) Rebuild(*set);
}

void BrinkoARController::Rebuild(const LiveSet& set) {
  // A window that covers the view may have stopped the tracker, and it then stays stopped.
  Tracker& tracker = Tracker::Instance();
  const bool wasRunning = tracker.IsRunning();
  tracker.Stop();

  CleanCurrentTrackables();
  std::vector<std::string> absent;
  // One missing database does not hold up the others. Those that failed are gathered and handed to
  // `VDataCheck` in one call, after the tracker has been started again.
  for (const std::string& id : set.databases) {
    if (!LoadAndActivateDataset(id)) absent.push_back(id);
  }
  CreateTrackables(set.targets);

  if (wasRunning) tracker.Start();
  if (!absent.empty()) TrackerDatabases::VDataCheck(std::move(absent), nullptr);
}

bool BrinkoARController::LoadAndActivateDataset(const std::string& id) {
  const std::optional<std::filesystem::path> path = TrackerDatabases::VDataGet(id);
  if (!path) return false;
  const Tracker::Database database = Tracker::Instance().Load(*path);
  if (!database) {
    // Left there, it would pass for up to date and never be downloaded again.
    std::error_code ignored;
    // This overload reports an error through its argument instead of throwing, so a file that
    // cannot be removed still ends as an absent database.
    std::filesystem::remove(*path, ignored);
    return false;
  }
  Tracker::Instance().Activate(database);
  currentDataSets.push_back(database);
  return true;
}

void BrinkoARController::CleanCurrentTrackables() {
  currentTrackablesNames.clear();
  // The member is emptied before the loop, so it never lists a database that has been destroyed.
  for (const Tracker::Database& database : std::exchange(currentDataSets, {}))
    Tracker::Instance().Destroy(database);
}

// A name that has no target is skipped, so `currentTrackablesNames` lists only what was found. A
// name given twice is listed twice, but `GetOrAdd` keeps its object to one handler.
void BrinkoARController::CreateTrackables(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const Ref<ImageTarget> target = Tracker::Instance().FindTarget(name);
    if (!target) continue;
    currentTrackablesNames.push_back(name);
    target->object->name = name;
    if (!OwnSheets()) target->object->GetOrAdd<BrinkoTrackableEventHandler>();
  }
  // Goes through every target the tracker has, not only those named, so unnamed ones also come
  // under `contTrackables`.
  for (const Ref<ImageTarget>& target : Tracker::Instance().Targets()) {
    if (target->object->Parent() != contTrackables)
      target->object->SetParent(contTrackables, Keep::Local);
  }
}

bool BrinkoARController::IsPartOfItem() const {
  return std::ranges::count(currentTrackablesNames,
                            BrinkoDataTrackable::Instance().trackableFound) > 0;
}

bool BrinkoARController::IsAExpCubeVORA1() {
  return TargetTables::CubeOf(BrinkoDataTrackable::Instance().trackableFound) == 1;
}

bool BrinkoARController::IsAExpCubeVORA2() {
  return std::ranges::count(TargetTables::TrackablesCVORA(),
                            BrinkoDataTrackable::Instance().trackableFound) > 0;
}

bool BrinkoARController::AlreadyExistsInTrackablesList(std::string_view name) {
  return !AppModes::InStandardARMode() ||
         std::ranges::count(BrinkoDataTrackable::Instance().trackableInTracking, name) > 0;
}

// Takes the same database list that a rebuild for this product would use, and passes over those
// that are not stored.
void BrinkoARController::ReadMarkersAhead(MORVIMODE product) {
  for (const std::string& id : LiveSet::OfMorviProduct(product).databases) {
    if (const std::optional<std::filesystem::path> path = TrackerDatabases::VDataGet(id))
      Tracker::Instance().ReadAhead(*path);
  }
}

// Decided by the `cameraOverProduct` flag, not by a name, so any open activity that carries the
// flag counts.
bool BrinkoARController::IsModelingClay() {
  const Activity* open = OpenWithCamera();
  return open && open->cameraOverProduct;
}

}  // namespace brinko

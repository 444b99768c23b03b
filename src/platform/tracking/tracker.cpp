/*
 * Searches camera frames on a worker, one at a time, and turns the sightings into places of target
 * objects on the main thread. `BeginFrame` drives it: it collects a finished search, publishes it
 * and begins the next unless all is settled. The `search` future marks who owns what: while it is
 * valid, the recognizer and `wholes` are the worker's. A running search is not called back when
 * tracking stops; `outdated` has its result dropped and the recognizer forget.
 */
#include "platform/tracking/tracker.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/tracking/vision/recognizer.h"
#include "platform/video/camera_feed.h"

namespace brinko {

Tracker::Tracker() = default;
Tracker::~Tracker() = default;

void Tracker::Initialize() {
  if (readiness == Readiness::Off) readiness = Readiness::Requested;
}

void Tracker::Start() {
  running = true;
}

void Tracker::Stop() {
  running = false;
  LoseAll();
}

namespace {

// Throws `DatabaseError` for an unreadable file as well as for a damaged one, so callers have a
// single failure to catch.
TargetDatabase Read(const std::filesystem::path& description, bool whole) {
  auto xml = ReadFile(description);
  auto data = ReadFile(std::filesystem::path(description).replace_extension(".dat"));
  if (!xml || !data) throw DatabaseError("a file cannot be read");
  return TargetDatabase::Decode({std::move(*xml), std::move(*data)}, whole);
}

}  // namespace

Tracker::Database Tracker::Load(const std::filesystem::path& description) {
  try {
    // Held whole, the cubes' and books' databases take megabytes of a scene that may never open
    // the camera.
    const Database& database =
        loaded.emplace_back(std::make_shared<TargetDatabase>(Read(description, false)));
    // The light database's pointer is the key to its files, from which the search's thread later
    // reads it whole.
    sources[database] = description;
    return database;
  } catch (const DatabaseError& error) {
    LogFailure("The target database {} is refused: {}", description.string(), error.what());
    return nullptr;
  }
}

std::shared_future<Tracker::Database> Tracker::ReadAhead(const std::filesystem::path& description) {
  const std::scoped_lock lock(readAheadMutex);
  // A second call shares the first one's future, even one that gave null, until `TakeReadAhead`
  // removes it.
  if (const auto found = readAhead.find(description); found != readAhead.end())
    return found->second;
  return readAhead[description] =
             std::async(std::launch::async, [description]() -> Database {
               try {
                 return std::make_shared<TargetDatabase>(Read(description, true));
               } catch (const DatabaseError&) {
                 return nullptr;
               }
             }).share();
}

Tracker::Database Tracker::TakeReadAhead(const std::filesystem::path& description) {
  std::shared_future<Database> read;
  {
    const std::scoped_lock lock(readAheadMutex);
    const auto found = readAhead.find(description);
    if (found == readAhead.end()) return nullptr;
    read = std::move(found->second);
    readAhead.erase(found);
  }
  // Waits only after the lock is released, so that a call of `ReadAhead` on the main thread is not
  // held up by a long read.
  return read.get();
}

std::vector<Tracker::Database> Tracker::Whole(
    const std::vector<std::pair<Database, std::filesystem::path>>& wanted) {
  // What is no longer wanted is let go before anything new is read, which keeps fewer whole
  // databases in memory at once.
  std::erase_if(wholes, [&](const auto& held) {
    return !std::ranges::count(wanted, held.first,
                               &std::pair<Database, std::filesystem::path>::first);
  });
  std::vector<Database> databases;
  for (const auto& [light, path] : wanted) {
    Database& whole = wholes[light];
    if (!whole) whole = TakeReadAhead(path);
    // Nothing read ahead and a failed read ahead both end up here, and the files are read on the
    // spot.
    if (!whole) {
      try {
        whole = std::make_shared<TargetDatabase>(Read(path, true));
      } catch (const DatabaseError& error) {
        LogFailure("The target database {} is refused: {}", path.string(), error.what());
        // Without its empty entry the database is merely left out of this result, and the next
        // change of databases tries it again.
        wholes.erase(light);
        continue;
      }
    }
    databases.push_back(whole);
  }
  return databases;
}

bool Tracker::Activate(const Database& database) {
  if (!std::ranges::count(loaded, database)) return false;
  if (std::ranges::count(active, database)) return true;
  active.push_back(database);
  databasesChanged = true;
  for (const TargetModel& model : database->targets) {
    // Targets are keyed by name, so a second database with a target of the same name reuses the
    // first one's object and height. A doomed object does not count, and is replaced.
    Ref<ImageTarget>& target = targets[model.name];
    if (target && !target->object->IsDoomed()) continue;
    Object& object = Object::Create(std::string(ImageTarget::kNewObjectName));
    object.SetLocalScale(worldScale);
    target = object.Add<ImageTarget>(model.name, model.height);
  }
  return true;
}

void Tracker::Deactivate(const Database& database) {
  // Compares with a copy, since the argument may be an element of `active`, whose elements move
  // during the erasure.
  if (std::erase(active, Database(database)) == 0) return;
  databasesChanged = true;
  for (const Ref<ImageTarget>& target : Targets()) {
    // The database has left `active` by now, so a target stays found only if another active
    // database has its name.
    if (target->IsFound() && !IsActive(target->Name())) target->Report(false);
  }
}

void Tracker::Destroy(const Database& database) {
  // The argument may be an element of one of the lists.
  const Database held = database;
  Deactivate(held);
  std::erase(loaded, held);
  sources.erase(held);
}

std::vector<Ref<ImageTarget>> Tracker::Targets() const {
  std::vector<Ref<ImageTarget>> all;
  for (const auto& [name, target] : targets) {
    if (target) all.push_back(target);
  }
  return all;
}

Ref<ImageTarget> Tracker::FindTarget(std::string_view name) const {
  const auto found = targets.find(name);
  return found == targets.end() ? Ref<ImageTarget>() : found->second;
}

size_t Tracker::KeptBytes() const {
  // While a search is out the recognizer is the worker's and must not be touched, so the answer is
  // 0.
  return recognizer && !search.valid() ? recognizer->Kept().keptBytes : 0;
}

bool Tracker::IsSettled() const {
  if (search.valid()) return false;
  const auto frame = FrameToSearch();
  // Without a frame there may still be losses to report: `searched` stays above 0 until `LoseAll`
  // clears it.
  if (!frame) return searched == 0;
  return frame->number == searched && !databasesChanged && (!recognizer || recognizer->IsSettled());
}

void Tracker::BeginFrame() {
  if (readiness == Readiness::Requested) {
    readiness = Readiness::Ready;
    running = true;
    // A camera enabled before this point could not open the feed; setting the same eye again does.
    SetEye(eye);
    initialized.Emit();
    // `SetEye` leaves this false when there is no camera, yet `started` must follow in that case
    // too.
    announceStart = true;
  }
  // Cleared before the signal, so that a camera enabled by a listener is announced in the next
  // frame.
  if (std::exchange(announceStart, false)) started.Emit();

  if (search.valid()) {
    const bool busy = search.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    // A running search is left for a later frame; in lockstep `get` waits for it instead. `get`
    // also makes the future invalid, which hands the recognizer back to this thread.
    if (busy && !lockstep) return;
    const std::vector<Sighting> sightings = search.get();
    if (!outdated) Publish(sightings);
  }
  if (IsSettled()) return;
  if (auto frame = FrameToSearch()) {
    Search(std::move(frame));
  } else {
    LoseAll();
  }
}

void Tracker::SetEye(Ref<Object> camera) {
  eye = camera;
  // Taking the eye away also cancels an announcement that is still pending.
  announceStart = eye && IsInitialized();
  if (announceStart) {
    World::Get<CameraFeed>().Start();
  } else if (CameraFeed* feed = World::Find<CameraFeed>()) {
    feed->Stop();
  }
}

std::shared_ptr<const CameraFrame> Tracker::FrameToSearch() const {
  const CameraFeed* feed = World::Find<CameraFeed>();
  return running && eye && feed && !active.empty() ? feed->Latest() : nullptr;
}

void Tracker::Search(std::shared_ptr<const CameraFrame> frame) {
  // With 7 searched last, frame 7 is only looked at again. After `LoseAll` the number is 0, and
  // the same frame counts as new.
  const bool isNew = std::exchange(searched, frame->number) != frame->number;
  std::vector<std::pair<Database, std::filesystem::path>> databases;
  for (const Database& database : active)
    databases.emplace_back(database, sources[database]);
  // Both flags are taken and cleared here, before the worker starts, so a change made during the
  // search reaches the next one. The databases and paths are copies, because `active` and
  // `sources` may change meanwhile.
  search = std::async(std::launch::async, [this, frame, isNew, databases = std::move(databases),
                                           changed = std::exchange(databasesChanged, false),
                                           forget = std::exchange(outdated, false)] {
    try {
      if (!recognizer) recognizer = Recognizer::Make();
      if (forget) recognizer->Forget();
      if (changed) recognizer->SetDatabases(Whole(databases));
      std::vector<Sighting> sightings =
          isNew ? recognizer->Process(GrayImage::From(frame->width, frame->height, frame->pixels))
                : recognizer->LookAgain();
      // A still picture is searched no more: what was kept for the next frames is let go.
      if (recognizer->IsSettled()) recognizer->Rest();
      return sightings;
    } catch (const std::exception& error) {
      LogError("The tracker failed on a frame: {}", error.what());
      // The error ends here instead of being thrown by `get` in `BeginFrame`; the empty result
      // makes `Publish` report every target lost.
      if (recognizer) recognizer->Forget();
      return std::vector<Sighting>();
    }
  });
}

void Tracker::Publish(const std::vector<Sighting>& sightings) {
  // Losses come first: a cube that was turned must be free before its next face is reported.
  for (const Ref<ImageTarget>& target : Targets()) {
    if (!std::ranges::count(sightings, target->Name(), &Sighting::name)) target->Report(false);
  }
  for (const Sighting& sighting : sightings) {
    // A listener may have stopped the tracker or changed its databases.
    const Ref<ImageTarget> target = FindTarget(sighting.name);
    if (outdated || !eye || !target || !IsActive(sighting.name)) continue;
    Object& object = *target->object;
    // Sightings are measured in target widths, and the object's scale turns them into world units:
    // 5 widths away at a scale of 2 is 10 units.
    const Vec3 offset = sighting.position * object.WorldScale().x;
    object.SetPosition(eye->Position() + eye->Rotation() * offset);
    object.SetRotation(eye->Rotation() * sighting.rotation);
    // Comes after the placing, so that listeners find the object already on the print.
    target->Report(true);
  }
}

void Tracker::LoseAll() {
  // Only the first call after a search marks it outdated; later ones find 0 and leave the flag
  // alone.
  if (std::exchange(searched, 0) != 0) outdated = true;
  for (const Ref<ImageTarget>& target : Targets())
    target->Report(false);
}

bool Tracker::IsActive(std::string_view name) const {
  return std::ranges::any_of(active, [&](const Database& database) {
    return std::ranges::count(database->targets, name, &TargetModel::name) > 0;
  });
}

}  // namespace brinko

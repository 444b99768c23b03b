#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/world.h"
#include "platform/tracking/image_target.h"
#include "platform/tracking/vision/target_database.h"

namespace brinko {

class Recognizer;
struct CameraFrame;
struct Sighting;

/// Finds the targets of its active databases in the `CameraFeed`, and places their objects in front
/// of the `TrackingCamera`. The pictures are searched on another thread; everything here is called,
/// and reports, on the main one. Without a new picture it does no work.
class Tracker final : public Service {
 public:
  using Database = std::shared_ptr<const TargetDatabase>;

  static Tracker& Instance() { return World::Get<Tracker>(); }
  Tracker();
  ~Tracker() override;

  /// The scale of new target objects: a target's width in world units.
  float worldScale = 1;
  /// Makes each frame wait for the search that the last one began, so that a run repeats exactly.
  bool lockstep = false;

  /// Lets the camera open, and starts. In the next frame it emits `initialized` and then `started`,
  /// with or without a camera. Further calls do nothing.
  void Initialize();
  bool IsInitialized() const { return readiness == Readiness::Ready; }
  Signal<> initialized;
  /// Also whenever a `TrackingCamera` is enabled after that.
  Signal<> started;

  /// Both are cheap, and leave the camera's picture on. Stopping reports every target lost.
  void Start();
  void Stop();
  bool IsRunning() const { return running; }

  /// Takes the ".xml"; the ".dat" lies beside it. Logs a failure and gives null for a database that
  /// is absent or damaged. It holds only the names and shapes of its targets: what finds them in a
  /// picture is read again from its files when the camera's pictures are first searched for them.
  Database Load(const std::filesystem::path& description);
  /// Starts reading whole, on a worker, the database of that ".xml", for a scene that will look for
  /// its targets: the first search once it is loaded and active then finds it read. What was read
  /// ahead is held until that search takes it; one that cannot be read is read again then. Gives
  /// what will be read, null for a database that is absent or damaged.
  std::shared_future<Database> ReadAhead(const std::filesystem::path& description);
  /// Makes a root object for each of its targets that has none. False for one that is not loaded.
  bool Activate(const Database& database);
  /// Reports its targets lost. Their objects stay, and serve again when it is next activated.
  void Deactivate(const Database& database);
  /// Deactivates and unloads.
  void Destroy(const Database& database);
  /// In the order of loading, and of activation.
  const std::vector<Database>& Databases() const { return loaded; }
  const std::vector<Database>& ActiveDatabases() const { return active; }

  /// Every target that has an object, active or not, by name.
  std::vector<Ref<ImageTarget>> Targets() const;
  Ref<ImageTarget> FindTarget(std::string_view name) const;

  /// Whether it has nothing more to find in, or to report of, the camera's present picture.
  bool IsSettled() const;
  /// The memory that the search keeps for the pictures of the next frames, once a search has
  /// ended. It lets go of it when settled.
  size_t KeptBytes() const;

  void BeginFrame() override;

 private:
  friend class TrackingCamera;
  enum class Readiness { Off, Requested, Ready };

  void SetEye(Ref<Object> camera);
  std::shared_ptr<const CameraFrame> FrameToSearch() const;
  void Search(std::shared_ptr<const CameraFrame> frame);
  void Publish(const std::vector<Sighting>& sightings);
  void LoseAll();
  bool IsActive(std::string_view name) const;
  /// On the search's thread: the active databases whole, read from their files as first needed.
  std::vector<Database> Whole(
      const std::vector<std::pair<Database, std::filesystem::path>>& wanted);
  /// What was read ahead of that file, waited for, and let go of here; null when nothing was.
  Database TakeReadAhead(const std::filesystem::path& description);

  Readiness readiness = Readiness::Off;
  bool running = false;
  bool announceStart = false;
  Ref<Object> eye;
  std::vector<Database> loaded;
  std::vector<Database> active;
  std::map<Database, std::filesystem::path> sources;
  /// Of the active databases, once read whole; belongs to the search's thread.
  std::map<Database, Database> wholes;
  /// By file; shared by both threads under its mutex.
  std::map<std::filesystem::path, std::shared_future<Database>> readAhead;
  std::mutex readAheadMutex;
  std::map<std::string, Ref<ImageTarget>, std::less<>> targets;

  /// The number of the frame that was searched last; 0 when nothing is known of any.
  int64_t searched = 0;
  bool databasesChanged = false;
  /// The recognizer's sightings date from before a stop.
  bool outdated = false;
  /// Belongs to the other thread while `search` is valid.
  std::unique_ptr<Recognizer> recognizer;
  std::future<std::vector<Sighting>> search;
};

}  // namespace brinko

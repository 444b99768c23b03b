#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

class JsonFields;

struct TrackerDataset {
  std::string id;
  int version = 0;

  void Fields(JsonFields& field);
};

/// The built-in index of the target databases, "datasets".
struct TrackerDatasets {
  std::vector<TrackerDataset> datasets;

  void Fields(JsonFields& field);
};

/// Keeps the image-target databases on the device, each a ".dat" and an ".xml", up to date.
class TrackerDatabases final : public Service {
 public:
  static TrackerDatabases& Instance() { return World::Get<TrackerDatabases>(); }

  /// The last check found or fetched all that it needed.
  bool trackerDatasetsReady = false;
  /// Downloads every database that is checked, whatever is stored.
  bool deleteTrackerDatasets = false;

  static TrackerDatasets VDataGetJSON();
  /// Downloads those of the databases that are missing or outdated, and gives whether all is
  /// ready. Offline in the main scene, it says so when the current product cannot do without.
  static Async<bool> VDataCheck(std::vector<std::string> ids);
  /// The same, outliving the scene. `onComplete` may be empty; it hears of failure too.
  static void VDataCheck(std::vector<std::string> ids, std::function<void(bool)> onComplete);

  static bool HaveDatasets(const std::vector<std::string>& ids);
  /// The ".xml" of a stored database.
  static std::optional<std::filesystem::path> VDataGet(std::string_view id);
};

}  // namespace brinko

/*
 * Keeps stored target databases in step with the version numbers of a built-in index. With
 * internet, a check compares the index with the files on disk and the versions in the settings,
 * and downloads what lags behind, one database after another. Without internet it only judges what
 * is stored for the current product. The outcome is returned and also kept in trackerDatasetsReady
 * on the shared service.
 */
#include "core/tracker_databases.h"

#include <algorithm>

#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/hosts.h"
#include "core/local_files.h"
#include "core/shell_signals.h"
#include "core/tracker_dataset_info.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

std::string VersionKey(const std::string& id) {
  return "TRACKER_DATASET" + id;
}

std::filesystem::path XmlOf(std::string_view id) {
  return LocalFiles::ResourcesFolder() / fmt::format("{}.xml", id);
}

// With deleteTrackerDatasets set, this also forgets the stored version. Otherwise a stored 2
// against an index version of 3 is outdated, while a stored 3 or 4 passes if the .xml exists.
bool IsUpToDate(const TrackerDataset& dataset) {
  if (TrackerDatabases::Instance().deleteTrackerDatasets) {
    Settings::DeleteKey(VersionKey(dataset.id));
    return false;
  }
  return FileExists(XmlOf(dataset.id)) &&
         Settings::GetInt(VersionKey(dataset.id)) >= dataset.version;
}

/// Both files are fetched before either is written, so a lost connection never mixes two versions.
Async<bool> Download(TrackerDataset dataset) {
  // The .dat stands first because the save loop keeps this order: on a first download the .xml,
  // whose presence marks a database as stored, appears only after the .dat was saved.
  std::vector<std::pair<std::string, std::string>> files = {{dataset.id + ".dat", ""},
                                                            {dataset.id + ".xml", ""}};
  for (auto& [name, bytes] : files) {
    HttpResponse response = co_await Http::Send({.url = Hosts::URL_TRACKER_DATASETS() + name});
    if (!response.Ok()) {
      LogFailure("Cannot download the target database {}: {}", name, response.Describe());
      co_return false;
    }
    bytes = std::move(response.body);
  }
  for (const auto& [name, bytes] : files) {
    if (!LocalFiles::SaveBytesToDisk(LocalFiles::ResourcesFolder() / name, bytes)) co_return false;
  }
  // Recorded last, so a failed fetch or save leaves the old number and an outdated database is
  // still outdated at the next check.
  Settings::SetInt(VersionKey(dataset.id), dataset.version);
  co_return true;
}

Async<bool> DownloadOutdated(std::vector<std::string> ids) {
  for (const TrackerDataset& dataset : TrackerDatabases::VDataGetJSON().datasets) {
    // An id that the index lacks is passed over and does not make the result false.
    if (std::ranges::find(ids, dataset.id) == ids.end() || IsUpToDate(dataset)) continue;
    if (!co_await Download(dataset)) co_return false;
  }
  co_return true;
}

// Judges by the current product, not by the ids that were asked for. Outside the main scene it
// answers false without a signal.
bool CheckOffline() {
  if (Scenes::Current() != "Main") return false;
  bool ready = false;
  if (AppModes::IsTqMode()) {
    ready = TrackerDatabases::HaveDatasets(TrackerDatasetInfo::GetBookDatasets());
  } else if (AppModes::IsMorviMode()) {
    ready = TrackerDatabases::HaveDatasets(
        TrackerDatasetInfo::GetMorviDatasets(AppModes::Instance().morviMode));
  } else if (!AppModes::IsCubeMode()) {
    return false;
  }
  if (!ready) ShellSignals::Instance().needDatasetInternet.Emit();
  return ready;
}

Task CheckAndReport(std::vector<std::string> ids, std::function<void(bool)> onComplete) {
  const bool ready = co_await TrackerDatabases::VDataCheck(std::move(ids));
  if (onComplete) onComplete(ready);
}

}  // namespace

void TrackerDataset::Fields(JsonFields& field) {
  field("id", id);
  field("version", version);
}

void TrackerDatasets::Fields(JsonFields& field) {
  field("datasets", datasets);
}

TrackerDatasets TrackerDatabases::VDataGetJSON() {
  const Asset<TextAsset> index = Resources::Load<TextAsset>("datasets");
  // Without the index the list is empty, so an online check has nothing to fetch and ends true.
  return index ? ParseRecord<TrackerDatasets>(index->text).value() : TrackerDatasets();
}

Async<bool> TrackerDatabases::VDataCheck(std::vector<std::string> ids) {
  bool& ready = Instance().trackerDatasetsReady;
  // Cleared before the first wait, so the field reads false while downloads run.
  ready = false;
  if (!BrinkoInfo::CheckInternetFast(false, true)) co_return ready = CheckOffline();
  co_return ready = co_await DownloadOutdated(std::move(ids));
}

void TrackerDatabases::VDataCheck(std::vector<std::string> ids,
                                  std::function<void(bool)> onComplete) {
  RunDetached(CheckAndReport(std::move(ids), std::move(onComplete)));
}

// Looks only for the .xml, whatever its version. An empty list gives true.
bool TrackerDatabases::HaveDatasets(const std::vector<std::string>& ids) {
  return std::ranges::all_of(ids, [](const std::string& id) { return FileExists(XmlOf(id)); });
}

std::optional<std::filesystem::path> TrackerDatabases::VDataGet(std::string_view id) {
  if (FileExists(XmlOf(id))) return XmlOf(id);
  LogWarning("The target database {} is not stored", id);
  return std::nullopt;
}

}  // namespace brinko

/*
 * Builds paths in the data folder and guards writes with a check of the free space. Text and byte
 * saves measure their size first and start the write only if it fits; otherwise the need-space
 * signal is sent. Listing and deleting work on the JSON files of one folder, without going into
 * its subfolders.
 */
#include "core/local_files.h"

#include "core/shell_signals.h"
#include "platform/base/unicode.h"
#include "platform/device/disk_space.h"
#include "platform/storage/data_folder.h"

namespace brinko::LocalFiles {
namespace fs = std::filesystem;
namespace {

constexpr char kResourceCatalogueFile[] = "resources_brinko.json";

bool HasRoomFor(size_t bytes) {
  return StorageCheckAvailableSpace(static_cast<float>(bytes) / (1024 * 1024), true);
}

}  // namespace

fs::path Path(std::string_view name) {
  return DataFolder::Path() / name;
}
fs::path ResourcesFolder() {
  return Path("Resources");
}

bool SaveToDisk(const fs::path& path, std::string_view text) {
  // Measured in UTF-16, the form that gets written: "abc" has 3 bytes in UTF-8 but takes 6 there.
  return HasRoomFor(Utf8ToUtf16(text).size() * sizeof(char16_t)) && WriteUtf16File(path, text);
}

void SaveToDiskBehind(const fs::path& path, std::string_view text) {
  // The check and its signal still run on the caller; only the write is put off.
  if (HasRoomFor(Utf8ToUtf16(text).size() * sizeof(char16_t))) WriteUtf16FileBehind(path, text);
}

bool SaveBytesToDisk(const fs::path& path, std::string_view bytes) {
  return HasRoomFor(bytes.size()) && WriteFile(path, bytes);
}

bool StorageCheckAvailableSpace(float mbNeeded, bool showWindow) {
  // Strict, so free space exactly equal to the need counts as too little.
  if (mbNeeded < static_cast<float>(DiskSpace::Query().available)) return true;
  if (showWindow) ShellSignals::Instance().needSpace.Emit(mbNeeded);
  return false;
}

bool SaveJsonFileResources(std::string_view text) {
  return SaveToDisk(ResourcesFolder() / kResourceCatalogueFile, text);
}

std::optional<Json> LoadJsonFileResources() {
  return LoadJsonObject(ResourcesFolder() / kResourceCatalogueFile);
}

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  // With the error code, a missing folder does not throw: the iterator starts at its end and the
  // list stays empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  return files;
}

void DeleteAllFiles() {
  // The list is complete before the first deletion, so the folder does not change while it is
  // walked. "user_logs.json" goes too; the catalogue in Resources stays.
  for (const fs::path& file : JsonFilesIn(DataFolder::Path()))
    RemovePath(file);
}

}  // namespace brinko::LocalFiles

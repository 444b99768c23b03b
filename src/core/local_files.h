#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json_file.h"

/// The one way into the data folder. A write that the disk has no room for shows the need-space
/// window, leaves the old file and gives false.
namespace brinko::LocalFiles {

/// A file directly in the data folder.
std::filesystem::path Path(std::string_view name);
/// Where downloaded pictures, catalogues and target databases are kept.
std::filesystem::path ResourcesFolder();

/// As UTF-16 with a byte-order mark.
bool SaveToDisk(const std::filesystem::path& path, std::string_view text);
/// The same, for a file written often while a child plays: written away from the caller, and a
/// failure only logged.
void SaveToDiskBehind(const std::filesystem::path& path, std::string_view text);
bool SaveBytesToDisk(const std::filesystem::path& path, std::string_view bytes);
bool StorageCheckAvailableSpace(float mbNeeded, bool showWindow);

template <JsonRecord Record>
bool SaveRecord(const std::filesystem::path& path, const Record& record) {
  return SaveToDisk(path, ToJson(record).Dump(true));
}

/// Written away from the caller, as `SaveToDiskBehind`.
template <JsonRecord Record>
void SaveRecordBehind(const std::filesystem::path& path, const Record& record) {
  SaveToDiskBehind(path, ToJson(record).Dump(true));
}

/// False, with the record untouched, when the file is missing or was set aside as unreadable. A
/// file set aside for values of the wrong kind is written again with what could be read of it.
template <JsonRecord Record>
bool LoadInto(const std::filesystem::path& path, Record& record) {
  std::optional<Record> loaded = LoadRecord<Record>(path);
  if (!loaded) return false;
  record = *std::move(loaded);
  if (!FileExists(path)) SaveRecord(path, record);
  return true;
}

/// The catalogue of printable resources, kept as the content server sent it.
bool SaveJsonFileResources(std::string_view text);
std::optional<Json> LoadJsonFileResources();

/// The JSON files directly in a folder.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder);
/// Deletes the JSON files directly in the data folder; the children's folders stay.
void DeleteAllFiles();

}  // namespace brinko::LocalFiles

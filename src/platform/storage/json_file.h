#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace brinko {

/// Reads a file of the data folder. Absent when there is no file, or when it holds no JSON object:
/// then the file is set aside, so that the next save does not destroy what is left of it.
std::optional<Json> LoadJsonObject(const std::filesystem::path& path);

/// The record in a file of the data folder. A file that holds values of the wrong kind is damaged
/// too: it is set aside, and what could be read of it is given.
template <JsonRecord T>
std::optional<T> LoadRecord(const std::filesystem::path& path) {
  const std::optional<Json> json = LoadJsonObject(path);
  if (!json) return std::nullopt;
  const int faults = JsonShapeFaults();
  std::optional<T> record = FromJson<T>(*json);
  if (JsonShapeFaults() != faults) SetAside(path);
  return record;
}

}  // namespace brinko

/*
 * Loads JSON objects from files and keeps the count of misfit values that LoadRecord compares
 * before and after reading.
 */
#include "platform/storage/json_file.h"

namespace brinko {
namespace {

// Per thread, so loads running elsewhere cannot disturb that comparison.
thread_local int shapeFaults = 0;

}  // namespace

int JsonShapeFaults() {
  return shapeFaults;
}

void detail::CountShapeFault() {
  ++shapeFaults;
}

std::optional<Json> LoadJsonObject(const std::filesystem::path& path) {
  if (!FileExists(path)) return std::nullopt;
  std::optional<Json> json = Json::Parse(ReadTextFile(path).value_or(""));
  if (json && json->IsObject()) return json;
  SetAside(path);
  return std::nullopt;
}

}  // namespace brinko

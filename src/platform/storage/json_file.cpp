#include "platform/storage/json_file.h"

namespace brinko {

std::optional<Json> LoadJsonObject(const std::filesystem::path& path) {
  if (!FileExists(path)) return std::nullopt;
  std::optional<Json> json = Json::Parse(ReadTextFile(path).value_or(""));
  if (json && json->IsObject()) return json;
  SetAside(path);
  return std::nullopt;
}

}  // namespace brinko

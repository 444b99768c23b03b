/*
 * Take empties the folder of its ".json" files, while Token keeps a random address in the same
 * folder, in a file that Take passes over because it has no extension.
 */
#include "platform/device/push_inbox.h"

#include <fmt/format.h>

#include <random>
#include <set>

#include "platform/storage/data_folder.h"
#include "platform/storage/json_file.h"

namespace brinko::PushInbox {
namespace {

std::filesystem::path AddressFile() {
  return Folder() / "address";
}

}  // namespace

std::filesystem::path Folder() {
  return DataFolder::Path() / "Inbox";
}

std::vector<PushMessage> Take() {
  // A directory is listed in no particular order, so the set sorts the paths; as text, "10.json"
  // comes before "9.json".
  std::set<std::filesystem::path> files;
  std::error_code absent;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), absent)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  std::vector<PushMessage> messages;
  for (const auto& file : files) {
    const std::optional<Json> json = LoadJsonObject(file);
    // A message whose file cannot be removed is held back, or the next call would return it again.
    if (!json || !RemovePath(file)) continue;
    PushMessage& message = messages.emplace_back();
    ReadJson((*json)["opened"], message.opened);
    ReadJson((*json)["data"], message.data);
  }
  return messages;
}

std::string Token() {
  if (const auto stored = ReadFile(AddressFile())) return *stored;
  std::random_device random;
  // Eight hex digits for each number, zeros in front included, make 32 characters.
  const auto token =
      fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  WriteFile(AddressFile(), token);
  return token;
}

void DeleteToken() {
  RemovePath(AddressFile());
}

}  // namespace brinko::PushInbox

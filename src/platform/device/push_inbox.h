#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brinko {

struct PushMessage {
  /// The user opened the message, as opposed to its merely arriving.
  bool opened = true;
  std::map<std::string, std::string> data;
};

/// Push messages are ".json" files put into a folder: {"opened": true, "data": {"key": "text"}}.
namespace PushInbox {

std::filesystem::path Folder();

/// Removes the waiting messages from the folder and returns them in the order of their names.
std::vector<PushMessage> Take();

/// The address of this inbox for the backend. Made on first use, and anew after `DeleteToken`.
std::string Token();
void DeleteToken();

}  // namespace PushInbox
}  // namespace brinko

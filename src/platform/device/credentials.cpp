/*
 * Keeps the token under an entry named after the data folder, in memory first and then in the
 * vaults, which are tried in the order they were added.
 */
#include "platform/device/credentials.h"

#include <map>
#include <vector>

#include "platform/storage/data_folder.h"

namespace brinko::Credentials {
namespace {

std::vector<std::unique_ptr<Vault>> vaults;
/// Also spares the vaults, which are slow, every save of a token that has not changed.
std::map<std::string, std::string> remembered;

std::string Entry() {
  return "brinko:" + DataFolder::Path().string();
}

}  // namespace

void AddVault(std::unique_ptr<Vault> vault) {
  vaults.push_back(std::move(vault));
  // A token remembered from before would make the next StoreToken return early and never reach the
  // new vault.
  remembered.clear();
}

void StoreToken(std::string_view token) {
  const std::string entry = Entry();
  if (remembered.contains(entry) && remembered[entry] == token) return;
  const std::string& secret = remembered[entry] = token;
  bool placed = false;
  for (const auto& vault : vaults) {
    if (!placed && !secret.empty() && vault->Store(entry, secret)) {
      placed = true;
    } else {
      // Clears the vaults that did not take the token, so that a later load finds no older one
      // there. An empty token comes here for every vault.
      vault->Remove(entry);
    }
  }
}

std::string LoadToken() {
  const std::string entry = Entry();
  if (remembered.contains(entry)) return remembered[entry];
  for (const auto& vault : vaults) {
    if (const auto secret = vault->Load(entry)) return remembered[entry] = *secret;
  }
  return {};
}

void RemoveToken() {
  StoreToken("");
}

}  // namespace brinko::Credentials

#pragma once

#include "content/object_loader.h"

namespace brinko {

/// Loads the template of a hub's object.
class AsyncObjectBundleLoader final : public ObjectLoader {
 public:
  /// Wait for it, then ask `Error`.
  TaskHandle BeginLoadObjectBudleAssets(std::string slug, std::vector<std::string> dependencies) {
    return Run(Load(std::move(slug), std::move(dependencies)));
  }

 private:
  Task Load(std::string slug, std::vector<std::string> dependencies) {
    if (co_await LoadBank(slug, std::move(dependencies)))
      prefab = bank.GetAsset<ObjectTemplate>("/Objects/" + slug);
  }
};

}  // namespace brinko

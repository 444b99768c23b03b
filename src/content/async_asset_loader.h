#pragma once

#include "content/asset_bundle_bank.h"
#include "platform/scene/component.h"

namespace brinko {

/// Loads the bundles that a game chooses as it runs, usually for its VFS to look in.
class AsyncAssetLoader final : public Component {
 public:
  std::vector<std::string> assetBundlesToLoad;

  /// Wait for it, then ask `Error`.
  TaskHandle LoadAssets() { return Run(Load()); }
  bool Error() const { return error; }

  template <class T>
  Asset<T> GetAsset(std::string_view name) const {
    return bank.GetAsset<T>(name);
  }

 private:
  Task Load() {
    error = false;
    error = !co_await bank.Load(assetBundlesToLoad);
  }

  AssetBundleBank bank;
  bool error = false;
};

}  // namespace brinko

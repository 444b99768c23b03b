#pragma once

#include <memory>

#include "content/bundle_lookup.h"
#include "platform/scene/task.h"

namespace brinko {

struct AssetBundleRef;

/// One user's reservations of bundles outside the activity's set; they end with the bank. A copy
/// starts empty, so a component may hold one.
class AssetBundleBank final {
 public:
  AssetBundleBank() = default;
  AssetBundleBank(const AssetBundleBank&) {}
  AssetBundleBank& operator=(const AssetBundleBank&) = delete;
  ~AssetBundleBank() { Free(); }

  /// Forgets what the bank held, loads the bundles and preloads them. False on an error.
  Async<bool> Load(std::vector<std::string> assetBundleNames);

  /// Throws when the bank already holds bundles.
  void StartLoad(const std::vector<std::string>& assetBundleNames);
  bool Loaded() const;
  bool Error() const;
  /// From 0 to 1.
  float Progress() const;
  void Retry();
  /// Keeps the loaded bundles' assets at hand, even after the activity's set is freed.
  void PreloadAssets();
  void Free();

  /// The first T whose path, without extension, ends with the name: "cat" also finds "bigcat".
  template <class T>
  Asset<T> GetAsset(std::string_view name) const {
    return LoadFirstMatch<T>(Find(name));
  }
  /// The entries that `GetAsset` chooses from.
  std::vector<AssetEntry> Find(std::string_view name) const;

 private:
  std::vector<Asset<Bundle>> LoadedBundles() const;

  std::vector<std::shared_ptr<AssetBundleRef>> assetBundles;
  std::vector<Asset<Bundle>> preloaded;
};

}  // namespace brinko

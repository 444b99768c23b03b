#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/ref.h"

namespace brinko {

class AsyncAssetLoader;

/// Looks a name up under a list of prefixes: in an asset loader's bundles, then in the activity's,
/// then among the built-in resources. Each source is asked for every prefix before the next.
class VFS final {
 public:
  VFS() = default;
  /// Each prefix ends with "/".
  explicit VFS(std::vector<std::string> locations) : locations(std::move(locations)) {}
  /// With `useAB` on, as a game wants it: `VFS::InBundles({"/" + Language::Code() + "/", "/"})`.
  static VFS InBundles(std::vector<std::string> locations);

  bool useAB = false;
  Ref<AsyncAssetLoader> assetLoader;
  /// An `Asset<T>`, given when no T is found.
  std::any defaultAsset;

  void AddLocation(std::string location) { locations.push_back(std::move(location)); }

  /// For an asset that may be absent, or that has a fallback: only a warning is logged.
  template <class T>
  Asset<T> Get(std::string_view name) const {
    if (Asset<T> asset = Find<T>(name)) return asset;
    WarnNotFound(name);
    const auto* fallback = std::any_cast<Asset<T>>(&defaultAsset);
    return fallback ? *fallback : nullptr;
  }

  /// For an asset that must be there, and for the last of a caller's tries: its absence is
  /// reported as missing, which fails a test run.
  template <class T>
  Asset<T> Require(std::string_view name) const {
    Asset<T> asset = Get<T>(name);
    if (!asset) ReportMissing(name);
    return asset;
  }

  /// Logs the name as missing, with the places that were searched.
  void ReportMissing(std::string_view name) const;

 private:
  /// Made for each kind of asset in vfs.cpp, so that the bundles stay out of this header.
  template <class T>
  Asset<T> Find(std::string_view name) const;

  std::vector<std::string> PathsOf(std::string_view name) const;
  static void WarnNotFound(std::string_view name);

  std::vector<std::string> locations;
};

}  // namespace brinko

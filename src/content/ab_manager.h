#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/bundle_catalogue.h"
#include "content/bundle_lookup.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

/// Loads the set of bundles that an activity needs, and finds assets in it. Always present.
class ABManager final : public Service {
 public:
  struct Fetched {
    /// Absent after a failure, and also for a key that the catalogue lacks.
    Asset<Bundle> bundle;
    bool failed = false;
    /// It failed because what came was damaged, not for want of a connection.
    bool damaged = false;
  };

  static ABManager& Instance() { return World::Get<ABManager>(); }

  // A bundle of the set could not be had, and the set stays incomplete until it is loaded anew:
  /// for want of a connection,
  Signal<> downloadFailed;
  /// or because what came was damaged.
  Signal<> downloadDamaged;
  /// The set that started last is complete, and its assets can be looked up.
  Signal<> completed;
  /// The story whose bundles the activity "Story" loads.
  std::string idStory;
  /// The name of the list that an activity loads, when a family of activities shares one; by
  /// default, and where it gives an empty name, the activity's own. The activities' registry sets
  /// it.
  static inline std::function<std::string(std::string_view activityId)> sharedList;

  /// Frees the current set and starts on an activity's. False when the activity has no bundle list;
  /// the set is then complete at once, and lookups go on finding the last one's assets.
  bool LoadBundle(std::string_view activityId);
  bool IsDone() const { return processComplete; }
  /// A percentage, which is 100 only once the set is complete.
  int GetDownloadProgress() const;
  /// Both leave the set incomplete. Its assets can be looked up until the next one starts.
  void CancelDownload();
  void Free();

  /// One bundle, outside the set. The key may hold "*" for the language.
  Async<Fetched> LoadAssetBundle(std::string key, std::function<void(float)> onProgress = {});

  /// Read on first use, which also clears the cache of versions that it does not name.
  const BundleCatalogue& Catalogue();

  /// The first T whose path, without extension, ends with these whole path parts; or absent.
  template <class T>
  Asset<T> GetAsset(std::string_view name) const {
    return LoadFirstMatch<T>(FindByName(name));
  }
  /// By its whole path, without extension.
  template <class T>
  Asset<T> GetAssetByPath(std::string_view path) const {
    return LoadFirstMatch<T>(FindByPath(path));
  }

  // A bundle of the set is named as in the activity's list, with its "*".

  template <class T>
  Asset<T> GetAsset(std::string_view bundleName, std::string_view assetName) const {
    return LoadFirstMatch<T>(FindInBundle(bundleName, assetName));
  }
  /// Every T of a bundle: its clips, its sprites, its textures.
  template <class T>
  std::vector<Asset<T>> GetList(std::string_view bundleName) const {
    std::vector<Asset<T>> assets;
    for (const AssetEntry& entry : GetAssets(bundleName)) {
      if (Asset<T> asset = LoadFirstMatch<T>({entry})) assets.push_back(asset);
    }
    return assets;
  }
  /// Empty, with a warning, for a bundle that is not in the set.
  std::vector<AssetEntry> GetAssets(std::string_view bundleName) const;
  /// The bundles of the set that are loaded, in its order.
  const std::vector<Asset<Bundle>>& Bundles() const { return index; }
  void PrintBundles() const;

 private:
  Task DownloadAndCache(std::vector<std::string> keys);
  std::vector<AssetEntry> FindByName(std::string_view name) const;
  std::vector<AssetEntry> FindByPath(std::string_view path) const;
  std::vector<AssetEntry> FindInBundle(std::string_view bundleName,
                                       std::string_view assetName) const;

  std::optional<BundleCatalogue> catalogue;
  std::map<std::string, Asset<Bundle>> readyAssets;
  /// The bundles of the last set that started, in order.
  std::vector<Asset<Bundle>> index;
  TaskHandle download;
  int downloadProgress = 0;
  bool processComplete = false;
};

}  // namespace brinko

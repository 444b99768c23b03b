/*
 * Replaces one set of bundles with another and answers asset lookups from it. `LoadBundle` frees
 * the old set, picks a bundle list and starts `DownloadAndCache`, which fetches the keys one after
 * another and emits the outcome. Bundles land both in `index`, in list order, for searches by name
 * or path, and in `readyAssets`, by folded key, for searches within one bundle. `Free` empties
 * just the second, so after it the first kind of search still works.
 */
#include "content/ab_manager.h"

#include "content/asset_bundle_loader.h"
#include "content/bundle_cache.h"
#include "content/bundle_object.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/strings.h"

namespace brinko {

bool ABManager::LoadBundle(std::string_view activityId) {
  // A local, since `activityId` may view its text until the end of the function.
  const std::string shared = sharedList ? sharedList(activityId) : std::string();
  if (!shared.empty()) activityId = shared;
  LogWarning("<assetbundles> - Loading bundles for: {}", activityId);
  Free();

  const auto record =
      activityId == "Story" ? BundleObject::OfStory(idStory) : BundleObject::OfActivity(activityId);
  if (!record) {
    LogWarning("<assetbundles> - bundleToLoad not found: {}", activityId);
  }
  if (!record || record->ignore) {
    processComplete = true;
    completed.Emit();
  } else {
    download = RunDetached(DownloadAndCache(record->KeysToLoad(Catalogue())));
  }
  return record.has_value();
}

// Takes the keys by value, because the task runs on after the caller's list is gone.
Task ABManager::DownloadAndCache(std::vector<std::string> keys) {
  index.clear();
  for (int done = 0; done < Count(keys); ++done) {
    const auto report = [&](float share) {
      // With 4 keys, one done and half of the second loaded, this gives (100 + 50) / 4 = 37.
      downloadProgress = (100 * done + RoundToInt(100 * share)) / Count(keys);
    };
    const Fetched fetched = co_await LoadAssetBundle(keys[done], report);
    // Ends the task with `processComplete` still false; the bundles fetched so far stay in the
    // lookups.
    if (fetched.failed) {
      (fetched.damaged ? downloadDamaged : downloadFailed).Emit();
      co_return;
    }
    report(1);
    // A key that the catalogue lacks is no failure: it is skipped, and the set can still complete.
    if (!fetched.bundle) {
      LogWarning("<assetbundles> - Bundle is NULL ({})", keys[done]);
      continue;
    }
    index.push_back(fetched.bundle);
    readyAssets[FoldPath(keys[done])] = fetched.bundle;
    LogInfo("<assetbundles>   - Bundle OK {}", keys[done]);
  }
  processComplete = true;
  completed.Emit();
}

int ABManager::GetDownloadProgress() const {
  // The last key's report brings the figure to 100 before `processComplete` is set, hence the cap.
  return processComplete ? 100 : std::min(downloadProgress, 99);
}

void ABManager::CancelDownload() {
  if (download.IsRunning()) Free();
}

void ABManager::Free() {
  download.Stop();
  if (auto* loader = World::Find<AssetBundleLoader>()) loader->ForceUnload();
  readyAssets.clear();
  downloadProgress = 0;
  processComplete = false;
}

Async<ABManager::Fetched> ABManager::LoadAssetBundle(std::string key,
                                                     std::function<void(float)> onProgress) {
  key = BundleCatalogue::ResolveKey(key);
  LogInfo("<assetbundles> LoadAssetBundle () - assetBundleKey: {}", key);
  const AbItem* item = Catalogue().Find(key);
  if (!item) {
    LogWarning("<assetbundles> - Key not found: {}", key);
    co_return Fetched{};
  }
  const BundleCache::Download download = co_await BundleCache::Fetch(*item, std::move(onProgress));
  co_return Fetched{download.bundle, !download, download.damaged};
}

const BundleCatalogue& ABManager::Catalogue() {
  if (!catalogue) {
    catalogue = BundleCatalogue::Load();
    BundleCache::CleanUnusedAssetBundles(*catalogue);
  }
  return *catalogue;
}

std::vector<AssetEntry> ABManager::FindByName(std::string_view name) const {
  // The added slash makes the match begin at a path part: "cat" does not find "bigcat".
  std::vector<AssetEntry> found = FindEnding(index, "/" + std::string(name));
  if (found.empty() && !index.empty()) LogInfo("<assetbundles> = Asset not found: {}", name);
  return found;
}

std::vector<AssetEntry> ABManager::FindByPath(std::string_view path) const {
  std::vector<AssetEntry> found = FindEnding(index, path);
  // `FindEnding` also gives longer paths with this ending, so "a/cat" would bring in "b/a/cat"
  // without this.
  std::erase_if(found,
                [key = FoldPath(path)](const AssetEntry& entry) { return entry.Key() != key; });
  return found;
}

std::vector<AssetEntry> ABManager::FindInBundle(std::string_view bundleName,
                                                std::string_view assetName) const {
  std::vector<AssetEntry> found = GetAssets(bundleName);
  std::erase_if(found, [&](const AssetEntry& entry) { return entry.Name() != assetName; });
  if (found.empty()) LogMissing(fmt::format("{} : {}", bundleName, assetName));
  return found;
}

std::vector<AssetEntry> ABManager::GetAssets(std::string_view bundleName) const {
  const auto found = readyAssets.find(FoldPath(bundleName));
  if (found != readyAssets.end()) return found->second->Entries();
  LogWarning("Bundle {} doesn't exists.", bundleName);
  for (const auto& [key, bundle] : readyAssets)
    LogWarning("- {}", key);
  return {};
}

void ABManager::PrintBundles() const {
  LogInfo("<assetbundles> - BUNDLES ---------------------");
  for (const auto& [key, bundle] : readyAssets) {
    LogInfo("<assetbundles> ----------------------");
    LogInfo("<assetbundles> - bundle name:{}", key);
    for (const AssetEntry& entry : bundle->Entries())
      LogInfo("<assetbundles> - asset:{}", entry.Name());
  }
}

}  // namespace brinko

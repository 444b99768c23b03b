/*
 * Reserves references from the shared loader, waits on their states and searches the bundles they
 * bring. `Load` runs the whole sequence: release the old references, reserve the new, wait, then
 * copy the bundles into `preloaded`. `Free` drops the reservations but not `preloaded`, which
 * keeps answering `Find`.
 */
#include "content/asset_bundle_bank.h"

#include <algorithm>

#include "content/asset_bundle_loader.h"
#include "platform/base/log.h"

namespace brinko {

using State = AssetBundleRef::State;

Async<bool> AssetBundleBank::Load(std::vector<std::string> assetBundleNames) {
  // Must come first, since `StartLoad` throws while references are held.
  Free();
  preloaded.clear();
  StartLoad(assetBundleNames);
  // One failed reference ends the wait, even while others are still loading.
  co_await Until([this] { return Loaded() || Error(); });
  if (Error()) co_return false;
  PreloadAssets();
  co_return true;
}

void AssetBundleBank::StartLoad(const std::vector<std::string>& assetBundleNames) {
  if (!assetBundles.empty()) throw ScriptError("asset bundle bank already loaded");
  for (const std::string& name : assetBundleNames) {
    assetBundles.push_back(AssetBundleLoader::Instance().GetAssetBundle(name));
    assetBundles.back()->Reserve();
  }
}

// With no references 0 equals 0, so an empty list counts as loaded.
bool AssetBundleBank::Loaded() const {
  return std::ranges::count(assetBundles, State::Loaded, &AssetBundleRef::state) ==
         Count(assetBundles);
}

bool AssetBundleBank::Error() const {
  return std::ranges::count(assetBundles, State::Error, &AssetBundleRef::state) > 0;
}

float AssetBundleBank::Progress() const {
  float sum = 0;
  for (const auto& reference : assetBundles)
    sum += reference->progress;
  return assetBundles.empty() ? 0 : sum / Count(assetBundles);
}

void AssetBundleBank::Retry() {
  for (const auto& reference : assetBundles) {
    if (reference->state == State::Error) AssetBundleLoader::Retry(reference);
  }
}

void AssetBundleBank::PreloadAssets() {
  preloaded = LoadedBundles();
}

void AssetBundleBank::Free() {
  for (const auto& reference : assetBundles)
    reference->Release();
  assetBundles.clear();
}

std::vector<Asset<Bundle>> AssetBundleBank::LoadedBundles() const {
  std::vector<Asset<Bundle>> bundles;
  for (const auto& reference : assetBundles) {
    if (reference->assetBundle) bundles.push_back(reference->assetBundle);
  }
  return bundles;
}

std::vector<AssetEntry> AssetBundleBank::Find(std::string_view name) const {
  std::vector<AssetEntry> found = FindEnding(preloaded, name);
  // Covers a bank filled by `StartLoad` for which `PreloadAssets` has not run.
  if (found.empty()) found = FindEnding(LoadedBundles(), name);
  if (found.empty()) LogInfo("<abl> asset not found {}", name);
  return found;
}

}  // namespace brinko

/*
 * Keeps one reference per resolved key and shares it between the banks. `GetAssetBundle` makes the
 * reference and starts `Fetch`, which writes the state, bundle and progress that the banks read. A
 * count that falls to zero frees nothing by itself; that waits for `ClearCache`, while
 * `ForceUnload` ignores the counts.
 */
#include "content/asset_bundle_loader.h"

#include "content/ab_manager.h"
#include "platform/base/log.h"

namespace brinko {
namespace {

using enum AssetBundleRef::State;

// Holds its own share of the reference, which `ForceUnload` may drop from the map during the wait.
Task Fetch(std::shared_ptr<AssetBundleRef> reference) {
  LogInfo("<abl> loading assetbundle {}", reference->name);
  reference->state = Loading;
  const auto fetched = co_await ABManager::Instance().LoadAssetBundle(
      reference->name, [&](float share) { reference->progress = share; });
  reference->assetBundle = fetched.bundle;
  reference->state = fetched.failed ? Error : Loaded;
  reference->progress = fetched.failed ? 0 : 1;
}

}  // namespace

void AssetBundleRef::Reserve() {
  LogInfo("<abl> reserved assetbundle {}", name);
  ++refCount;
}

bool AssetBundleRef::Release() {
  LogInfo("<abl> released assetbundle {}", name);
  return --refCount == 0;
}

void AssetBundleRef::Free() {
  // A reference without a bundle keeps its state, so one that is still loading is not set back to
  // `New`.
  if (!assetBundle) return;
  LogInfo("<abl> freed assetbundle {}", name);
  assetBundle = nullptr;
  state = New;
  progress = 0;
}

std::shared_ptr<AssetBundleRef> AssetBundleLoader::GetAssetBundle(const std::string& name) {
  // By the resolved key, or a name with "*" would keep its old language after a change.
  auto& reference = loadedAssetBundles[BundleCatalogue::ResolveKey(name)];
  if (!reference) reference = std::make_shared<AssetBundleRef>(name);
  // A failed reference is tried again by the next request for it.
  if (reference->state == New || reference->state == Error) Retry(reference);
  return reference;
}

void AssetBundleLoader::Retry(const std::shared_ptr<AssetBundleRef>& reference) {
  RunDetached(Fetch(reference));
}

void AssetBundleLoader::ClearCache() {
  for (const auto& [name, reference] : loadedAssetBundles) {
    if (reference->CanBeFreed()) reference->Free();
  }
}

void AssetBundleLoader::ForceUnload() {
  for (const auto& [name, reference] : loadedAssetBundles)
    reference->Free();
  loadedAssetBundles.clear();
}

}  // namespace brinko

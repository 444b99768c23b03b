#pragma once

#include <string>
#include <vector>

#include "content/bundle_catalogue.h"
#include "platform/scene/task.h"

namespace brinko {

struct BundleObject;

/// Tests bundles against the cache and downloads them into it, without loading anything.
namespace AssetBundleChecker {

using Bundles = std::vector<AbItem>;

/// In both of the account's languages and whatever their filters say; each once. Keys that the
/// catalogue lacks are dropped.
Bundles GetAssetBundleList(const BundleObject& record, const BundleCatalogue& catalogue);

/// Those that are not stored or are damaged.
Bundles TestBundle(const Bundles& bundles);

/// Stops at the first failure, with false. `onProgress` hears the share that is done.
Async<bool> DownloadBundle(Bundles bundles, std::function<void(float)> onProgress);

}  // namespace AssetBundleChecker
}  // namespace brinko

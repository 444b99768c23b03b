#pragma once

#include <filesystem>
#include <functional>

#include "content/bundle_catalogue.h"
#include "platform/assets/bundle.h"
#include "platform/scene/task.h"

/// Downloaded bundles in the data folder: one copy for each key and version.
namespace brinko::BundleCache {

bool IsVersionCached(const AbItem& item);

/// Also checks the stored copy, and removes a damaged one.
bool IsIntact(const AbItem& item);

struct Download {
  /// Absent, with the reason logged, when the download fails.
  Asset<Bundle> bundle;
  /// It came, but does not read or does not match its check.
  bool damaged = false;

  explicit operator bool() const { return static_cast<bool>(bundle); }
};

/// From the cache, or else downloaded, verified and cached. A damaged copy is downloaded again,
/// once.
Async<Download> Fetch(AbItem item, std::function<void(float)> onProgress = {});

std::filesystem::path Folder();

/// Removes the bundles and versions that the catalogue does not name.
void CleanUnusedAssetBundles(const BundleCatalogue& catalogue);

}  // namespace brinko::BundleCache

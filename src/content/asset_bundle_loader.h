#pragma once

#include <memory>

#include "platform/assets/bundle.h"
#include "platform/scene/world.h"

namespace brinko {

/// One bundle, shared by the banks that have reserved it.
struct AssetBundleRef {
  enum class State { New, Loading, Loaded, Error };

  /// The key as it was asked for.
  std::string name;
  int refCount = 0;
  State state = State::New;
  /// Absent, although loaded, when the catalogue lacks the key.
  Asset<Bundle> assetBundle;
  float progress = 0;

  void Reserve();
  /// True when that was the last reservation.
  bool Release();
  bool CanBeFreed() const { return refCount == 0; }
  /// Lets go of the bundle, so that the next request fetches it again.
  void Free();
};

/// Fetches each bundle once, however many banks name it.
class AssetBundleLoader final : public Service {
 public:
  static AssetBundleLoader& Instance() { return World::Get<AssetBundleLoader>(); }

  /// Starts the fetch, unless the bundle is loaded or on its way.
  std::shared_ptr<AssetBundleRef> GetAssetBundle(const std::string& name);
  static void Retry(const std::shared_ptr<AssetBundleRef>& reference);

  /// Frees the bundles that nobody has reserved.
  void ClearCache();
  /// Frees and forgets them all. Banks keep what they have preloaded.
  void ForceUnload();

 private:
  std::map<std::string, std::shared_ptr<AssetBundleRef>> loadedAssetBundles;
};

}  // namespace brinko

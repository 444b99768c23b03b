#include "content/bundle_cache.h"

#include <set>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace brinko::BundleCache {
namespace {

namespace fs = std::filesystem;

std::string NameOf(const AbItem& item) {
  return ReplaceAll(item.assetBundle, "/", "-") + "." + item.versionHashStr;
}

}  // namespace

fs::path Folder() {
  return DataFolder::Path() / "Bundles";
}

bool IsIntact(const AbItem& item) {
  const fs::path file = Folder() / NameOf(item);
  if (!FileExists(file)) return false;
  if (Bundle::Open(file, item.crc)) return true;
  RemovePath(file);
  return false;
}

bool IsVersionCached(const AbItem& item) {
  return FileExists(Folder() / NameOf(item));
}

Async<Download> Fetch(AbItem item, std::function<void(float)> onProgress) {
  const fs::path file = Folder() / NameOf(item);
  if (FileExists(file)) {
    // Verifying takes time, so each bundle of a list gets a frame of its own.
    co_await NextFrame();
    if (Asset<Bundle> cached = Bundle::Open(file, item.crc)) co_return Download{cached};
    LogWarning("<assetbundles> - redownloading AssetBundle becasuse of error!");
    RemovePath(file);
  }

  LogInfo("<assetbundles> = Conection to: {}", item.Url());
  const HttpResponse response =
      co_await Http::Send({.url = item.Url(), .onProgress = std::move(onProgress)});
  Asset<Bundle> bundle = response.Ok() ? Bundle::FromBytes(response.body, item.crc) : nullptr;
  if (bundle) {
    // Read from the stored file, whose pages the system can take back, rather than from a copy on
    // the heap; on a full disk the copy still serves this once.
    if (WriteFile(file, response.body)) {
      if (Asset<Bundle> stored = Bundle::Open(file)) bundle = std::move(stored);
    }
  } else {
    LogFailure("<assetbundles> - WWW download had an error:{}",
               response.Ok() ? "CRC mismatch" : response.Describe());
    LogFailure("On: {}", item.assetBundle);
  }
  co_return Download{bundle, response.Ok() && !bundle};
}

void CleanUnusedAssetBundles(const BundleCatalogue& catalogue) {
  // An unreadable catalogue says nothing about what is still in use.
  if (catalogue.Items().empty()) return;
  std::set<std::string> unused;
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(Folder(), noFolder))
    unused.insert(entry.path().filename());
  for (const auto& [key, item] : catalogue.Items())
    unused.erase(NameOf(item));
  for (const std::string& name : unused)
    RemovePath(Folder() / name);
  LogInfo("<asset bundles> Cleaning Complete");
}

}  // namespace brinko::BundleCache

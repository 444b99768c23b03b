/*
 * Turns a record into the catalogue's bundles, picks out those that the cache lacks, and fetches
 * bundles in sequence while reporting one joint share.
 */
#include "screens/downloads/asset_bundle_checker.h"

#include "content/bundle_cache.h"
#include "content/bundle_object.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "platform/base/strings.h"

namespace brinko::AssetBundleChecker {

Bundles GetAssetBundleList(const BundleObject& record, const BundleCatalogue& catalogue) {
  const User& account = DataController::Account();
  Bundles bundles;
  for (const AB& entry : record.assetBundleData) {
    const std::string key = ReplaceAll(entry.bundle, "$country", Country::Code());
    for (const std::string& language : {account.locale, account.locale2}) {
      const AbItem* item = catalogue.Find(AsciiLower(ReplaceAll(key, "*", language)));
      // A key without "*" finds the same bundle for both languages, as do two equal locales; the
      // count keeps the second one out.
      if (item && std::ranges::count(bundles, item->assetBundle, &AbItem::assetBundle) == 0)
        bundles.push_back(*item);
    }
  }
  return bundles;
}

Bundles TestBundle(const Bundles& bundles) {
  Bundles missing = bundles;
  std::erase_if(missing, BundleCache::IsIntact);
  return missing;
}

// The list is taken by value, so that the coroutine owns it while suspended, even when the caller
// passes a temporary. With four bundles, half of the second reports (1 + 0.5) / 4 = 0.375. An
// empty list gives true without any report.
Async<bool> DownloadBundle(Bundles bundles, std::function<void(float)> onProgress) {
  for (int done = 0; done < Count(bundles); ++done) {
    const auto report = [&](float share) { onProgress((done + share) / Count(bundles)); };
    if (!co_await BundleCache::Fetch(bundles[done], report)) co_return false;
    report(1);
  }
  co_return true;
}

}  // namespace brinko::AssetBundleChecker

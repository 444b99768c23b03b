/*
 * Adds a row for each entry of the bundle index that has a record, then serves all rows from one
 * endless task. The task first tests every row against the cache, and after that downloads the
 * rows that were clicked, one at a time. A click only sets a mark, which the task finds in a later
 * frame. The task keeps references into the vector of rows, so it is started after the last row is
 * added.
 */
#include "screens/downloads/ab_downloader.h"

#include "content/ab_manager.h"
#include "content/bundle_cache.h"
#include "content/bundle_object.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

// One unknown key voids the whole record: if the second of three entries is lacking, the result is
// absent, not a list of two.
std::optional<AssetBundleChecker::Bundles> ResolveAll(const BundleObject& record) {
  AssetBundleChecker::Bundles bundles;
  for (const AB& entry : record.assetBundleData) {
    const std::string key = BundleCatalogue::ResolveKey(entry.bundle);
    const AbItem* item = ABManager::Instance().Catalogue().Find(key);
    if (!item) {
      LogFailure("<assetbundles> - Key not found: {}", key);
      return std::nullopt;
    }
    bundles.push_back(*item);
  }
  return bundles;
}

}  // namespace

// Spinner, checkmark and button share one place in the row, so at most one of them may be on. A
// row without bundles shows none of them, only the question mark, and so can never be marked for
// download.
void ABDownloader::AssetBundleItemChecker::Check() {
  const bool isCached = bundles && std::ranges::all_of(*bundles, BundleCache::IsIntact);
  spinner->SetActive(false);
  checkmark->SetActive(isCached);
  downloadButton->SetActive(bundles && !isCached);
  progressText->text = bundles ? "" : "?";
}

void ABDownloader::AssetBundleItemChecker::OnDownloadClick() {
  spinner->SetActive(true);
  downloadButton->SetActive(false);
  progressText->text = "0%";
  markedToDownload = true;
}

void ABDownloader::Start() {
  for (const AssetEntry& entry : Resources::FindUnder("_AssetsBundlesIndex")) {
    const std::string name(entry.Name());
    if (const auto record = BundleObject::OfActivity(name)) AddRow(name, *record);
  }
  Run(Work());
}

void ABDownloader::AddRow(const std::string& name, const BundleObject& record) {
  constexpr Place kStatus{.x = 1, .w = 24, .h = 24, .dx = -15};
  Object& row = *AddPanel(*container, name, {.w = 1, .h = 28}).object;
  AddLabel(row, "Title", name, {.w = -62, .h = -4, .dx = -25},
           {.size = 8, .align = TextAlign::Left});
  Button& button = AddIconButton(row, "ButtonDownload", "download", kStatus);
  // The count is taken before the push below, so it is the index of this new row. An index stays
  // right when the vector reallocates, where a pointer to the row would not.
  button.onClick.Connect(*this, [this, index = Count(items)] { items[index].OnDownloadClick(); });
  items.push_back({ResolveAll(record), AddSpinner(row, "Spinner", kStatus),
                   AddIcon(row, "check", kStatus, kGreen).object, button.object,
                   AddLabel(row, "Progress", "", {.x = 1, .w = 24, .dx = -42}, kNote)});
  items.back().checkmark->SetActive(false);
  items.back().downloadButton->SetActive(false);
}

Task ABDownloader::Work() {
  for (AssetBundleItemChecker& item : items) {
    co_await NextFrame();
    item.Check();
  }
  while (true) {
    co_await NextFrame();
    // Finds the first marked row in list order, not the one clicked first.
    const auto item = std::ranges::find(items, true, &AssetBundleItemChecker::markedToDownload);
    if (item == items.end()) continue;
    item->markedToDownload = false;
    // The result is not looked at: the check that follows shows the button again if a bundle is
    // still lacking.
    co_await AssetBundleChecker::DownloadBundle(*item->bundles, [&item](float share) {
      item->progressText->text = fmt::format("{}%", int(share * 100));
    });
    item->Check();
  }
}

}  // namespace brinko

/*
 * Draws one activity's row and keeps the list of what that activity lacks. Check rebuilds the list
 * from the cache and the picture folder and sets the status from it. BeginDownload only marks the
 * row; the screen later calls Download, which fetches bundles, then pictures, and checks again.
 * The status thus always follows from what is stored, not from how the download went.
 */
#include "screens/downloads/asset_bundle_item_checker_standard.h"

#include "content/word_assets.h"
#include "core/hosts.h"
#include "core/intelligence_facts.h"
#include "core/local_files.h"
#include "core/texts.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/ui/queries.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

/// A picture's real size is not known before it arrives.
constexpr int64_t kImageWeight = 143360;

std::filesystem::path ImagePath(const std::string& fileName) {
  return LocalFiles::ResourcesFolder() / fileName;
}

}  // namespace

// Dividing by a float keeps the fraction: 1572864 bytes give 1.5.
float Megabytes(const MissingContent& missing) {
  int64_t bytes = 0;
  for (const auto& [name, size] : missing)
    bytes += size;
  return bytes / 1048576.0f;
}

std::string SizeText(float megabytes) {
  return fmt::format("{:g} MB", std::max(1.0f, std::round(megabytes * 10)) / 10);
}

AssetBundleItemCheckerStandard& AssetBundleItemCheckerStandard::AddTo(Object& list,
                                                                      ContentItem content) {
  const std::string intelligence = AsciiUpper(content.intelligence);
  const Color color = Lighter(IntelligenceFacts::GetColorIntelligences(intelligence));
  Object& root =
      *AddPanel(list, "Item_" + content.slug, {.w = 1, .h = 34}, {.color = color, .shadow = false})
           .object;
  auto& row = root.Add<AssetBundleItemCheckerStandard>();

  const Asset<Sprite> logo = Resources::Load<Sprite>("Images/Logos Activities/" + content.logo);
  row.elements = AddBox(root, "Elements");
  AddPicture(*row.elements, "Logo", logo ? logo : Picture("Images/Downloads/content"),
             {.x = 0, .w = 26, .h = 26, .dx = 18});
  AddLabel(*row.elements, "Title", Texts::GetTextUI(content.titleKey), {.w = -74, .h = -8},
           {.size = 9.5f, .align = TextAlign::Left});
  row.progressBar = AddProgressBar(root, "Bar", {.y = 0, .w = -74, .h = 3, .dy = 3.5f});
  row.progressBar->object->SetActive(false);

  row.AddStatusButton();
  row.logoInte->Get<Image>()->sprite = WordAssets::GetIconIntelligenceBySlug(intelligence);
  // Moved last, since the lines above still read the slug, logo and title from it.
  row.content = std::move(content);
  return row;
}

void AssetBundleItemCheckerStandard::AddStatusButton() {
  backgroundStatus = AddPanel(*object, "ButtonStatus", {.x = 1, .w = 30, .h = 28, .dx = -18},
                              {.radius = 8, .shadow = false});
  Object& button = *backgroundStatus->object;
  buttonStatus = button.Add<Button>();
  logoInte = AddPicture(button, "Intelligence", {}, {.w = 20, .h = 20}).object;
  loader = AddSpinner(button, "Loader", {.w = 16, .h = 16});
  checkmarkDone = AddIcon(button, "check", {.w = 16, .h = 16}).object;
  arrowDownload = AddBox(button, "Download");
  AddIcon(*arrowDownload, "download", {.w = 13, .h = 13, .dy = 5}, kInk);
  textSize = AddLabel(*arrowDownload, "Size", "", {.w = -2, .h = 10, .dy = -7}, {.size = 7});
  for (const Ref<Object>& sign : {loader, checkmarkDone, arrowDownload})
    sign->SetActive(false);
}

// The intelligence icon is seen only until the first status is set; nothing here turns it on
// again. The bar is hidden on every change, so whoever wants it must show it afterwards, as
// BeginDownload does.
void AssetBundleItemCheckerStandard::SetStatus(ITEM_STATUS value) {
  using enum ITEM_STATUS;
  status = value;
  logoInte->SetActive(false);
  loader->SetActive(status == PROCESSING);
  arrowDownload->SetActive(status == NEED_DOWNLOAD);
  checkmarkDone->SetActive(status == READY);
  progressBar->object->SetActive(false);
  backgroundStatus->color = status == READY ? kGreen : status == NEED_DOWNLOAD ? kYellow : kWhite;
}

void AssetBundleItemCheckerStandard::Check() {
  missing.clear();
  for (const AbItem& item : AssetBundleChecker::TestBundle(content.bundles))
    missing[item.assetBundle] = item.size;
  for (const std::string& fileName : content.imageItems) {
    // A picture counts as present when its file exists; its contents are not read. Three missing
    // pictures add 430080 bytes, shown as "0.4 MB".
    if (!FileExists(ImagePath(fileName))) missing[fileName] = kImageWeight;
  }
  int64_t bytes = 0;
  for (const auto& [name, size] : missing)
    bytes += size;
  ShowShare(bytes);
  SetStatus(missing.empty() ? ITEM_STATUS::READY : ITEM_STATUS::NEED_DOWNLOAD);
}

void AssetBundleItemCheckerStandard::ShowShare(int64_t bytes) {
  shownBytes = bytes;
  textSize->text = bytes > 0 ? SizeText(bytes / 1048576.0f) : "";
}

// Without room on the disk the row keeps its status and gets no mark, so it can be touched again
// later.
void AssetBundleItemCheckerStandard::BeginDownload() {
  if (!LocalFiles::StorageCheckAvailableSpace(Megabytes(missing), true)) return;
  SetProcessing();
  progressBar->SetShare(0);
  progressBar->object->SetActive(true);
  markedToDownload = true;
}

// The mark goes first, so that the screen does not pick this row again. Bundles are tested anew
// instead of taken from the last check, which skips those that another row has brought since.
// Pictures are tried only when all bundles arrived, and the bar then starts over for them.
Async<bool> AssetBundleItemCheckerStandard::Download() {
  markedToDownload = false;
  const bool arrived = co_await AssetBundleChecker::DownloadBundle(
                           AssetBundleChecker::TestBundle(content.bundles),
                           [this](float share) { progressBar->SetShare(share); }) &&
                       co_await DownloadImages();
  Check();
  co_return arrived;
}

// A picture that fails to arrive or to decode is skipped and the rest still come: with nine of ten
// the result is false, but the nine stay. A failed save ends the loop at once. With no pictures
// the counts are both zero, which gives true.
Async<bool> AssetBundleItemCheckerStandard::DownloadImages() {
  int downloadedImages = 0;
  for (const std::string& fileName : content.imageItems) {
    if (!FileExists(ImagePath(fileName))) {
      const std::string url = Hosts::URL_CARDS_EXP_IMGS() + fileName;
      const HttpResponse response = co_await Http::Send({.url = url});
      // Decoded only as a test before saving: a broken file on disk would pass for present in
      // every later check.
      if (!response.Ok() || !Texture::Decode(response.body, fileName)) {
        LogFailure("{}[{}]", response.Describe(), url);
        continue;
      }
      if (!LocalFiles::SaveBytesToDisk(ImagePath(fileName), response.body)) co_return false;
    }
    progressBar->SetShare(float(++downloadedImages) / Count(content.imageItems));
  }
  co_return downloadedImages == Count(content.imageItems);
}

// Only the child box is switched, so the row itself stays active with its status button, and this
// method can turn the box on again when the row scrolls into view.
void AssetBundleItemCheckerStandard::Update() {
  elements->SetActive(Ui::VisibleRect(*object).has_value());
}

}  // namespace brinko

/*
 * Lets a parent review what each activity lacks and then download one row or all of them. The
 * review checks the rows in turn and swaps its button for the download button. A request passes
 * the confirmation once, then marks rows; Update starts the first marked row whenever no other
 * task runs. Review and downloads share one task handle, so they never overlap. After each check
 * or download the sizes are divided anew among the rows, because rows may share content.
 */
#include "screens/downloads/asset_bundle_downloader_user.h"

#include <set>

#include "core/brinko_info.h"
#include "core/local_files.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "screens/downloads/asset_bundle_item_checker_standard.h"
#include "shell/companion_lines.h"
#include "shell/main_scene_link.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using Texts::GetTextUI;
using Status = AssetBundleItemCheckerStandard::ITEM_STATUS;

/// Over the parents' menu, from which it may be opened.
constexpr int kSortOrder = 45;
// Shared by the review and download buttons, which are never shown together: the second starts
// hidden until CheckAll swaps them.
constexpr Place kMainButton{.y = 0, .w = 160, .h = 30, .dy = 46};

}  // namespace

void AssetBundleDownloaderUser::BuildInto(Object& root) {
  using Screen = AssetBundleDownloaderUser;
  root.Add<Canvas>().sortingOrder = kSortOrder;
  auto& screen = root.Add<Screen>();
  AddBox(root, "Background").Add<Image>(kPaper);
  AddLabel(root, "Title", GetTextUI("ui_download_title"), {.y = 1, .w = -76, .h = 24, .dy = -21},
           kTitle);
  AddIconButton(root, "ButtonClose", "close",
                {.x = 1, .y = 1, .w = 26, .h = 26, .dx = -20, .dy = -21}, kRed)
      .onClick.Bind(screen, &Screen::ButtonTouchExit);
  screen.contentScroll = AddList(root, "List", {.w = -12, .h = -108, .dy = 14}, 4).content;

  const TextButton review =
      AddButton(root, "ButtonReview", GetTextUI("ui_download_review"), kMainButton, kBlue);
  review.button.onClick.Bind(screen, &Screen::ButtonTouchReview);
  review.label.wrap = false;
  screen.reviewButton = review.object;
  screen.textReview = review.label;

  const TextButton download = AddButton(root, "ButtonDownload", "", kMainButton);
  download.button.onClick.Bind(screen, &Screen::ButtonTouchDownload);
  download.label.wrap = false;
  download.object.SetActive(false);
  screen.downloadButton = download.object;
  screen.textDownloadAll = download.label;

  screen.textReviewAfter = AddLabel(root, "Hint", GetTextUI("ui_review_after"),
                                    {.y = 0, .w = -16, .h = 22, .dy = 16}, kNote);
  screen.AddConfirmation();
}

void AssetBundleDownloaderUser::AddConfirmation() {
  const Window window = AddWindow(*object, "Confirmation", {.w = 148, .h = 112});
  contConfirmation = window.group;
  AddBadge(window.panel, "download");
  AddLabel(window.panel, "Text", GetTextUI("ui_download_confirm"), {.y = 0.58f, .w = -20, .h = 48},
           {.size = 10});
  AddButton(window.panel, "ButtonNo", GetTextUI("ui_download_no"),
            {.y = 0.2f, .w = 60, .h = 26, .dx = -33}, kMist)
      .button.onClick.Bind(*this, &AssetBundleDownloaderUser::TouchConfirmation, false);
  AddButton(window.panel, "ButtonYes", GetTextUI("ui_download_yes"),
            {.y = 0.2f, .w = 60, .h = 26, .dx = 33})
      .button.onClick.Bind(*this, &AssetBundleDownloaderUser::TouchConfirmation, true);
}

// A new row has the status READY although nothing was checked yet, so touching its button does
// nothing before the review.
void AssetBundleDownloaderUser::Start() {
  for (ContentItem& content : BuildContentList()) {
    const Ref<Row> row = items.emplace_back(Row::AddTo(*contentScroll, std::move(content)));
    row->buttonStatus->onClick.Bind(*this, &AssetBundleDownloaderUser::TouchButtonStatus, row);
  }
}

int AssetBundleDownloaderUser::CurrentReadyItems() const {
  return std::ranges::count_if(items,
                               [](const Ref<Row>& row) { return row->Status() == Status::READY; });
}

// Merges the rows' maps by name, so a bundle of 10 MB that two rows miss adds 10, not 20. Rows
// that wait or are downloading count too, with what their last check found.
float AssetBundleDownloaderUser::TotalSizeContent() const {
  MissingContent all;
  for (const Ref<Row>& row : items)
    all.insert(row->Missing().begin(), row->Missing().end());
  return Megabytes(all);
}

void AssetBundleDownloaderUser::ButtonTouchReview() {
  if (!work.IsRunning()) work = Run(CheckAll());
}

// All rows turn to PROCESSING first, so that ShareSizes passes over those not yet reached. The
// pause before each check leaves frames for drawing; twenty rows take at least two seconds. The
// size in the label grows as more rows are checked.
Task AssetBundleDownloaderUser::CheckAll() {
  for (const Ref<Row>& row : items)
    row->SetProcessing();
  for (int checked = 0; const Ref<Row>& row : items) {
    co_await Seconds(0.1f);
    row->Check();
    ShareSizes();
    const float size = TotalSizeContent();
    textReview->text = fmt::format("{} ({}/{}) {}", GetTextUI("ui_reviewing").Utf8(), ++checked,
                                   Count(items), size > 0 ? SizeText(size) : "");
  }
  SetTextDownloadAll();
  reviewButton->SetActive(false);
  downloadButton->SetActive(true);
}

void AssetBundleDownloaderUser::SetTextDownloadAll() {
  if (WeAreReady()) {
    textDownloadAll->text = GetTextUI("ui_we_are_ready");
    textReviewAfter->text = "";
    return;
  }
  textDownloadAll->text =
      fmt::format("{} ({})", GetTextUI("ui_download_all").Utf8(), SizeText(TotalSizeContent()));
  textReviewAfter->text = GetTextUI("ui_download_after");
}

void AssetBundleDownloaderUser::ButtonTouchDownload() {
  // Once every row is ready the same button carries the closing text, and touching it leaves the
  // screen.
  if (WeAreReady()) return ButtonTouchExit();
  RequestDownload({});
}

void AssetBundleDownloaderUser::TouchButtonStatus(Ref<Row> row) {
  if (row->Status() == Status::NEED_DOWNLOAD) RequestDownload(row);
}

// A "no" leaves the flag false, so the next request asks again. After a "yes" the stored request
// is repeated and passes, and no later one is held up while this screen lives.
void AssetBundleDownloaderUser::TouchConfirmation(bool yes) {
  contConfirmation->SetShown(false);
  confirmationDone = yes;
  if (yes) RequestDownload(currentChecker);
}

// Only marks rows; Update starts them. A request for all needs room for the whole total before any
// row is marked, and BeginDownload then tests each row's own size again. Rows already in
// PROCESSING are passed over, so a second touch does not restart them.
void AssetBundleDownloaderUser::RequestDownload(Ref<Row> row) {
  if (!confirmationDone) {
    currentChecker = row;
    return contConfirmation->SetShown(true);
  }
  // A new request lets the companion ask for a network once more if a download fails.
  oneTime = false;
  if (row) return row->BeginDownload();
  if (!LocalFiles::StorageCheckAvailableSpace(TotalSizeContent(), true)) return;
  for (const Ref<Row>& each : items) {
    if (each->Status() == Status::NEED_DOWNLOAD) each->BeginDownload();
  }
}

// Rows are taken in list order, whatever the order of the touches. A row touched during the review
// waits here until the review ends.
void AssetBundleDownloaderUser::Update() {
  if (work.IsRunning()) return;
  const auto marked =
      std::ranges::find_if(items, [](const Ref<Row>& row) { return row->markedToDownload; });
  if (marked != items.end()) work = Run(Download(*marked));
}

Task AssetBundleDownloaderUser::Download(Ref<Row> row) {
  // The row in progress counts as the next one: with three of eight ready, the header says 4/8.
  textDownloadAll->text = fmt::format("{} ({}/{})", GetTextUI("ui_downloading").Utf8(),
                                      CurrentReadyItems() + 1, Count(items));
  // A copy, because the row's download ends with a check that rebuilds its map.
  const MissingContent wanted = row->Missing();
  if (!co_await row->Download()) {
    LogFailure("<assetbundles> - Download Error in Check");
    // The exchange sets the flag and yields its old value, so when several rows fail after one
    // request, only the first failure tests the network.
    if (!std::exchange(oneTime, true) && !BrinkoInfo::CheckInternetFast(false, true))
      UIViewsController::PlayNeedInternet();
  }
  // Done after a failure as well, since some of the bundles may have arrived before it.
  CheckSharing(wanted);
  ShareSizes();
  // The next row waiting starts in the next frame: until the last one is in, the header keeps
  // saying that the screen is downloading.
  if (std::ranges::none_of(items, [](const Ref<Row>& each) { return each->markedToDownload; }))
    SetTextDownloadAll();
}

// Rows marked for download are left alone: a check would end their PROCESSING state and hide their
// bar, and their own download tests the cache again anyway.
void AssetBundleDownloaderUser::CheckSharing(const MissingContent& arrived) {
  for (const Ref<Row>& row : items) {
    if (row->Status() != Status::NEED_DOWNLOAD || row->markedToDownload) continue;
    if (std::ranges::any_of(row->Missing(),
                            [&](const auto& each) { return arrived.contains(each.first); }))
      row->Check();
  }
}

// If two waiting rows miss the same 5 MB bundle, the upper one shows it and the lower one does
// not. What a row in PROCESSING misses is not counted here, so a waiting row that shares it shows
// it in full.
void AssetBundleDownloaderUser::ShareSizes() {
  std::set<std::string> counted;
  for (const Ref<Row>& row : items) {
    if (row->Status() != Status::NEED_DOWNLOAD) continue;
    int64_t bytes = 0;
    for (const auto& [name, size] : row->Missing()) {
      if (counted.insert(name).second) bytes += size;
    }
    row->ShowShare(bytes);
  }
}

// What comes back depends on where the screen was opened: over the parents' menu only the camera
// is switched on, over the main view tracking and the shelf are resumed. Without a main view the
// screen just goes. Destroying comes last, as this component belongs to the object.
void AssetBundleDownloaderUser::ButtonTouchExit() {
  const MainSceneLink& main = MainSceneLink::Instance();
  if (main.view && main.parents->opened) {
    BrinkoInfo::ActiveCamera(true);
  } else if (main.view) {
    main.view->RestartCameraTracking();
    main.shelf->DisplayShelf();
  }
  object->Destroy();
}

}  // namespace brinko

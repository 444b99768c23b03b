#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class AssetBundleItemCheckerStandard;
using MissingContent = std::map<std::string, int64_t>;
class CanvasGroup;
class Label;

/// The screen on which a parent downloads activities ahead of use. Rows are checked and downloaded
/// one at a time. It closes by destroying its object.
class AssetBundleDownloaderUser final : public Component {
 public:
  /// Makes the root a canvas of its own.
  static void BuildInto(Object& root);

  void ButtonTouchExit();

  void Start() override;
  void Update() override;

 private:
  using Row = AssetBundleItemCheckerStandard;

  void AddConfirmation();
  void ButtonTouchReview();
  void ButtonTouchDownload();
  void TouchButtonStatus(Ref<Row> row);
  void TouchConfirmation(bool yes);
  /// An absent row stands for all of them.
  void RequestDownload(Ref<Row> row);
  Task CheckAll();
  Task Download(Ref<Row> row);
  void SetTextDownloadAll();
  /// Each missing bundle or picture counts in the first row that misses it.
  void ShareSizes();
  /// After a row's download: checks again the rows waiting that missed some of the same content.
  void CheckSharing(const MissingContent& arrived);

  int CurrentReadyItems() const;
  bool WeAreReady() const { return CurrentReadyItems() == Count(items); }
  /// Megabytes still to download.
  float TotalSizeContent() const;

  Ref<Object> contentScroll;
  Ref<Object> reviewButton;
  Ref<Object> downloadButton;
  Ref<Label> textReview;
  Ref<Label> textDownloadAll;
  Ref<Label> textReviewAfter;
  Ref<CanvasGroup> contConfirmation;
  std::vector<Ref<Row>> items;

  /// A review, or one row's download.
  TaskHandle work;
  /// The request that waits for the confirmation.
  Ref<Row> currentChecker;
  bool confirmationDone = false;
  /// The companion has already asked for a network since the last touch.
  bool oneTime = false;
};

}  // namespace brinko

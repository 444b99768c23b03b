#pragma once

#include <map>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/downloads/content_list.h"
#include "theme/surfaces.h"

namespace brinko {

/// Bytes by the name of a bundle or picture, so that what two rows share counts once.
using MissingContent = std::map<std::string, int64_t>;
float Megabytes(const MissingContent& missing);
/// As in "12 MB" and "0.7 MB".
std::string SizeText(float megabytes);

/// A row of the download screen, which checks and downloads its own content.
class AssetBundleItemCheckerStandard final : public Component {
 public:
  enum class ITEM_STATUS { READY, PROCESSING, NEED_DOWNLOAD };

  static AssetBundleItemCheckerStandard& AddTo(Object& list, ContentItem content);

  Ref<Button> buttonStatus;
  /// It waits for the screen to start its download.
  bool markedToDownload = false;

  ITEM_STATUS Status() const { return status; }
  /// As found by the last check.
  const MissingContent& Missing() const { return missing; }

  void SetProcessing() { SetStatus(ITEM_STATUS::PROCESSING); }
  /// Shows the size of all it misses, until the screen shows its share.
  void Check();
  /// The size it shows: of what it misses that no row above it also misses, so that the rows add up
  /// to the total. None for a row all of whose content an earlier row brings.
  void ShowShare(int64_t bytes);
  int64_t ShownBytes() const { return shownBytes; }
  /// Marks the row, when the disk has room for it.
  void BeginDownload();
  /// Ends with a new check, and tells whether everything arrived.
  Async<bool> Download();

  void Update() override;

 private:
  void AddStatusButton();
  void SetStatus(ITEM_STATUS value);
  Async<bool> DownloadImages();

  ContentItem content;
  MissingContent missing;
  int64_t shownBytes = 0;
  ITEM_STATUS status = ITEM_STATUS::READY;

  /// The logo and the title, which are off while the row is out of sight.
  Ref<Object> elements;
  Ref<Object> logoInte;
  Ref<Object> loader;
  Ref<Object> arrowDownload;
  Ref<Object> checkmarkDone;
  Ref<Image> backgroundStatus;
  Ref<Label> textSize;
  Ref<theme::ProgressBar> progressBar;
};

}  // namespace brinko

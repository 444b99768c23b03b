#pragma once

#include <string>

#include "menus/shelf/ui_image_download.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace brinko {

/// Tells in which workbook a page is found, and leads to that workbook's web page.
class MoreInfoPanel final : public Component {
 public:
  /// Hidden, over all of `parent`.
  static MoreInfoPanel& AddTo(Object& parent, float width);

  Ref<Label> textTitleMoreInfo;
  Ref<AudioSource> audioMoreInfo;

  void ShowWindowsMoreInfo(bool shown);
  /// The cover keeps its proportions, be it upright or lying.
  void ShowBook(const std::string& nameBook);
  /// No cover, and a link to the home page.
  void ShowCoverYUVO();
  void SetURLButtonMoreInfo(const std::string& nameBook);
  void TouchMoreInfoButton() const;

 private:
  Ref<CanvasGroup> canvasGroupMoreInfo;
  Ref<UIImageDownload> cover;
  std::string urlMoreInfo;
};

}  // namespace brinko

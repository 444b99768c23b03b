#pragma once

#include <string>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace brinko::art {

class Challenge_VIS_KIN_Master_Pieces_Morvi_1;

/// The window of a brand folder: the companion, the parent's address, and three ways on: mail the
/// folder's printable templates, open them to print, or paint them here.
class UIMorviWindowsProcessMasterPieces final : public Component {
 public:
  Ref<Object> rectWindows;
  Ref<CanvasGroup> canvasGroup;
  /// The buttons, and what shows once the mail is on its way.
  Ref<Object> view1;
  Ref<Object> view2;
  Ref<Label> textEmailUser;
  Ref<Challenge_VIS_KIN_Master_Pieces_Morvi_1> mainScript;
  std::string email;
  Ref<Companion_In_Canvas> companion3D;
  /// 0 until the window first shows.
  float w = 0;
  float h = 0;
  /// A request is under way.
  bool sending = false;

  void DisplayWindows();
  void SetSizeWindows();
  void GetEmail();
  void HideWindowsProcess();
  void TouchBackground() { HideWindowsProcess(); }
  void TouchButtonSendEmail();
  void TouchButtonOpenLink();
  void OpenCategory();
  void AddProgress();
  bool IsShown() const { return canvasGroup->alpha > 0; }

  /// The printable file of a folder's templates, or empty for a folder that has none.
  static std::string FileOf(std::string_view folderId);

 private:
  Task SendEmail();
};

}  // namespace brinko::art

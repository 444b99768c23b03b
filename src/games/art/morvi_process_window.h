#pragma once

#include <string>

#include "backend/endpoint.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/ui/canvas_group.h"
#include "theme/place.h"

namespace brinko {
class AudioClip;
class Companion_In_Canvas;
class Label;
}  // namespace brinko

namespace brinko::art {

/// The window of a brand template that the family prints: the companion, the parent's address,
/// and the ways on: mail the template, open it to print, or go on with it in the app. The games'
/// windows differ in what they ask for, what the companion says and how they go on.
class MorviProcessWindow : public Component {
 public:
  Ref<Object> rectWindows;
  Ref<CanvasGroup> canvasGroup;
  /// The buttons, and what shows once the mail is on its way.
  Ref<Object> view1;
  Ref<Object> view2;
  Ref<Label> textEmailUser;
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
  bool IsShown() const { return canvasGroup->alpha > 0; }

 protected:
  virtual Async<RestResult> RequestTemplate() = 0;
  /// What the companion says once the mail is on its way; absent says nothing.
  virtual Asset<AudioClip> SentClip() const = 0;
  /// The printable file of the choice, or empty for a choice that has none.
  virtual std::string PrintableFile() const = 0;
  /// After a mail on its way and after a printable opened.
  virtual void AddProgress() {}

 private:
  Task SendEmail();
};

/// The window's dim background, its panel with the companion and the address, and its two pages
/// with the mail and printable buttons. Each page is left for the go-on button at its foot.
struct ProcessWindowPages {
  Object& view1;
  Object& view2;
};
ProcessWindowPages AddProcessWindow(Object& parent, MorviProcessWindow& window, Text sentLine);

/// Where the go-on button of a page goes.
inline constexpr theme::Place kGoOnPlace{.y = 0.18f, .w = -20, .h = 26};

}  // namespace brinko::art

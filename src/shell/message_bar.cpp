/*
 * Shows one message at a time in a bar at the foot of the screen, red for errors and blue for
 * advice. Both display functions go through the service's `Show`, which first hides the bar before
 * it, so a new message replaces the old one. A bar goes after its seconds or, if it is the lasting
 * advice, when it is clicked; that click is stored in the settings, which `DisplayBarAdviceMsg`
 * reads before showing the advice again.
 */
#include "shell/message_bar.h"

#include "core/setting_keys.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "shell/sort_orders.h"
#include "theme/theme.h"

namespace brinko::UIViewsController {
namespace {

using namespace theme;

struct MessageBar final : Service {
  Ref<Object> canvas;
  Text text;
  bool adviceBarAR = false;

  static MessageBar& Instance() { return World::Get<MessageBar>(); }

  void Hide() {
    if (canvas) {
      canvas->SetActive(false);
      canvas->Destroy();
    }
    canvas = nullptr;
    adviceBarAR = false;
  }

  void Show(Text message, Color color, bool oneLine, int specialTime) {
    Hide();
    text = std::move(message);
    adviceBarAR = specialTime == kUntilDismissed;
    canvas = Canvas::CreateOverlay("CanvasMessageBar", SortOrder::kMessageBar).object;
    canvas->KeepAcrossScenes();

    // The lasting advice keeps clear of the main scene's buttons.
    const float height = oneLine ? 28 : 40;
    // `dy` below places the bar's middle: 8 + 14 = 22 for a timed bar of one line, 90 + 20 = 110
    // for lasting advice of two.
    const float bottom = adviceBarAR ? 90 : 8;
    Image& bar = AddPanel(*canvas, "MessageBar",
                          {.y = 0, .h = height, .dy = bottom + height / 2, .spanX = 0.92f},
                          {.color = color});
    AddLabel(*bar.object, "Text", text, {.w = -14, .h = -4},
             {.size = 9.5f, .color = TextOn(color), .font = Typeface::PrintBold});
    // Only the lasting advice is a button; a timed bar takes no touches.
    bar.takesTouches = adviceBarAR;
    if (adviceBarAR) {
      bar.object->Add<Button>().onClick.Connect(OnlyHideMsgBarAR);
    } else {
      const float usual = oneLine ? 3 : 6;
      canvas->DestroyAfter(specialTime > 0 ? static_cast<float>(specialTime) : usual);
    }
  }
};

}  // namespace

void DisplayErrorMsg(Text text, bool show, bool oneLine, int specialTime) {
  if (!show) return;
  // Raising -1 to 0 gives an error the usual time, so it can neither stay as the lasting advice
  // does nor be dismissed like it.
  MessageBar::Instance().Show(std::move(text), kRed, oneLine, std::max(specialTime, 0));
}

void DisplayBarAdviceMsg(Text text, bool show, bool oneLine, int specialTime) {
  const bool dismissed =
      specialTime == kUntilDismissed && Settings::GetInt(SettingKeys::MSG_AR_ADVICE) != 0;
  if (show && !dismissed) MessageBar::Instance().Show(std::move(text), kBlue, oneLine, specialTime);
}

void OnlyHideMsgBarAR() {
  if (Settings::GetInt(SettingKeys::MSG_AR_ADVICE) == 0) {
    Settings::SetInt(SettingKeys::MSG_AR_ADVICE, 1);
  }
  // The dismissal is stored even when no bar shows, but only the lasting advice is closed: an
  // error that has taken its place stays for its time.
  if (MessageBar::Instance().adviceBarAR) MessageBar::Instance().Hide();
}

Text DisplayedMsg() {
  const MessageBar& bar = MessageBar::Instance();
  // A timed bar is destroyed without passing through `Hide`, so `text` can outlast it; the canvas
  // reference tells whether it still shows.
  return bar.canvas ? bar.text : Text();
}

}  // namespace brinko::UIViewsController

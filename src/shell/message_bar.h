#pragma once

#include "platform/base/text.h"

// The bar at the foot of the screen that shows an error or a piece of advice.
namespace brinko::UIViewsController {

/// As `specialTime`: the advice on using the camera, which stays until it is dismissed, and is
/// then never shown again.
inline constexpr int kUntilDismissed = -1;

/// These do nothing unless `show`. The bar stays for `specialTime` seconds or, when that is 0, for
/// 3 with one line and 6 with two.
void DisplayErrorMsg(Text text, bool show = true, bool oneLine = true, int specialTime = 0);
void DisplayBarAdviceMsg(Text text, bool show = true, bool oneLine = true, int specialTime = 0);

/// Dismisses the advice on using the camera.
void OnlyHideMsgBarAR();

/// Empty while the bar is hidden.
Text DisplayedMsg();

}  // namespace brinko::UIViewsController

/*
 * Turns the seconds played into a percentage and shows it in a window with a burst of stars. The
 * window is built directly on a new overlay canvas, so destroying that canvas removes the window
 * and stars together.
 */
#include "shell/windows/event_prize_window.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "shell/sort_orders.h"
#include "shell/widgets/ui_simple_particles_generator.h"
#include "shell/windows/window_frame.h"
#include "theme/art.h"

namespace brinko {

using namespace theme;

int EventPrizePercentage(int secondsPlayed) {
  // Both bounds are inclusive: 70 seconds still gives 15, 71 to 150 give 10, and 151 gives 5.
  if (secondsPlayed <= 70) return 15;
  return secondsPlayed <= 150 ? 10 : 5;
}

Object& ShowWindowsWinVORA(int secondsPlayed) {
  Object& canvas = *Canvas::CreateOverlay("CanvasWinVORA", SortOrder::kSharedWindows).object;
  WindowFrame frame(canvas, "WindowsWinVORA", "star", kMagenta);
  frame.AddTitle("ui_event_prize_title");
  AddLabel(frame.Panel(), "TextNumber", fmt::format("{}%", EventPrizePercentage(secondsPlayed)),
           frame.NextRow(52), {.size = 40, .color = kMagenta, .font = Typeface::PrintBold});
  frame.AddText("ui_event_prize_text", 3);
  frame.AddButton("ButtonExit", "ui_window_ok", [&canvas] { canvas.Destroy(); });
  frame.Root().Get<CanvasGroup>()->SetShown(true);

  auto& stars = AddBox(canvas, "Stars").Add<UISimpleParticlesGenerator>();
  stars.particleSprite = Icon("star");
  stars.colors.assign(kLightColors.begin(), kLightColors.end());
  stars.startingScale = Units(14.0f);
  // Emit reads the sprite, colours and scale as it builds the particles, so they are set first.
  stars.Emit();
  return canvas;
}

}  // namespace brinko

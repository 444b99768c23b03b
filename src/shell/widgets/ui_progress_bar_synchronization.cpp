/*
 * Moves a progress bar and its percentage towards `targetAmount` at `speed` points a second, and
 * can open the main scene when full.
 */
#include "shell/widgets/ui_progress_bar_synchronization.h"

#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/scene_flow.h"

namespace brinko {

UIProgressBarSynchronization& UIProgressBarSynchronization::AddTo(Object& parent,
                                                                  const theme::Place& place) {
  Object& root =
      *theme::AddPanel(parent, "UIProgressBarLoading", place, {.radius = theme::kRound}).object;
  auto& bar = root.Add<UIProgressBarSynchronization>();
  bar.loadingBar = theme::AddProgressBar(root, "Bar", {.w = -42, .h = 8, .dx = -14});
  bar.textIndicator = theme::AddLabel(root, "Percent", "   0 %", {.x = 1, .w = 32, .dx = -20},
                                      {.size = 9, .font = Typeface::PrintBold});
  return bar;
}

void UIProgressBarSynchronization::Update() {
  // Nothing below runs once the target is reached, so `shouldLoadNextScene` must be set before the
  // bar arrives.
  if (currentAmount >= targetAmount) return;
  // Capped at the target: from 39.5, a step of 1 towards 40 stops at 40, which gives the bar a
  // share of 0.4.
  currentAmount = std::min(currentAmount + speed * Time::Delta(), targetAmount);
  textIndicator->text =
      currentAmount > 99.5f ? " 100 %" : fmt::format("  {} %", RoundToInt(currentAmount));
  loadingBar->SetShare(currentAmount / 100);
  // `ready` is set only when the other two conditions hold, and from then on it prevents a second
  // load.
  if (shouldLoadNextScene && currentAmount >= 99.9f && !std::exchange(ready, true))
    SceneFlow::LoadContentDownloaderScene();
}

}  // namespace brinko

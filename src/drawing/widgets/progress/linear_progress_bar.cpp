/*
 * Moves a percentage towards its target at `speed` per second and draws it as a fill with a label.
 * A second label in another colour lies inside a mask as wide as the fill, so the text changes
 * colour exactly at the fill's edge. `SetProgress` and `AddProgress` only set the target; `Update`
 * does the moving and drawing.
 */
#include "drawing/widgets/progress/linear_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/mask.h"
#include "theme/surfaces.h"

namespace brinko {

// Clears the target, so progress has to be set after this has run. The copy of the label must be
// the mask's first child.
void LinearProgressBar::Start() {
  bar = loadingBar ? loadingBar->Get<Image>() : Ref<Image>();
  label = textIndicator ? textIndicator->Get<Label>() : Ref<Label>();
  fillLabel =
      fillMask && fillMask->ChildCount() > 0 ? fillMask->Child(0).Get<Label>() : Ref<Label>();
  if (label) label->text = "   0 %";
  targetAmount = 0;
  go = true;
}

void LinearProgressBar::Update() {
  if (go) {
    const float step = speed * Time::Delta();
    if (currentAmount < targetAmount) {
      currentAmount += step;
      // Stops on the target instead of passing it: from 48 with a step of 5, a target of 50 gives
      // 50, not 53.
      if (currentAmount >= targetAmount) {
        currentAmount = targetAmount;
        go = false;
      }
    } else if (currentAmount > targetAmount) {
      currentAmount -= step;
      if (currentAmount <= targetAmount) {
        currentAmount = targetAmount;
        go = false;
      }
    }
    if (label) label->text = LabelFor(currentAmount);
  }
  if (bar) bar->fillAmount = currentAmount / 100;
  FollowFill();
}

void LinearProgressBar::FollowFill() {
  if (!fillMask || !fillLabel || !label) return;
  const float share = std::clamp(currentAmount / 100, 0.0f, 1.0f);
  fillMask->Rect().SetAnchors({0, 0}, {share, 1}).SetSizeDelta({0, 0});
  // The copy keeps the place of the label whatever the mask's width.
  const Object& track = *fillMask->Parent();
  const RectTransform& shown = label->object->Rect();
  // Anchored to the mask's left edge, the copy needs the label's own offset: a label 192 wide in a
  // track of 200 starts at 4. The height is stretched, so its size is a difference: 18 in a track
  // of 20 gives -2.
  fillLabel->object->Rect()
      .SetAnchors({0, 0}, {0, 1})
      .SetPivot({0, 0.5f})
      .SetAnchoredPosition({(track.Rect().Width() - shown.Width()) / 2, 0})
      .SetSizeDelta({shown.Width(), shown.Height() - track.Rect().Height()});
  fillLabel->text = label->text;
}

void LinearProgressBar::SetProgress(float cant) {
  targetAmount = cant;
  go = true;
}

void LinearProgressBar::SetProgressImmediate(float cant) {
  currentAmount = cant;
  targetAmount = cant;
}

void LinearProgressBar::AddProgress(float cant) {
  // Adds to the target, not to the amount shown, so calls made while the bar still moves add up.
  targetAmount += cant;
  // Absorbs rounding in equal shares, as three times 33.3 gives 99.9 and ends at 100; larger sums
  // are capped too.
  if (targetAmount > 99.5f) targetAmount = 100;
  go = true;
}

std::string LinearProgressBar::LabelFor(float amount) {
  // Cuts off the fraction, so 99.9 still reads 99.
  return fmt::format("  {} %", static_cast<int>(amount));
}

LinearProgressBar& AddLinearProgressBar(Object& parent, std::string name,
                                        const theme::Place& place) {
  Object& track =
      *theme::AddPanel(parent, std::move(name), place,
                       {.color = theme::kMist, .radius = theme::kRound, .shadow = false})
           .object;
  Image& fill = theme::AddPanel(track, "Fill", {},
                                {.color = theme::kGreen, .radius = theme::kRound, .shadow = false});
  fill.fillMethod = FillMethod::LeftToRight;
  fill.fillAmount = 0;
  fill.takesTouches = false;
  const theme::LabelStyle style{
      .size = 11, .color = LinearProgressBar::kLabelEmpty, .font = Typeface::PrintBold};
  Label& label = theme::AddLabel(track, "Percentage", {}, {.w = -8, .h = -2}, style);
  Object& mask = theme::AddBox(track, "OverFill");
  mask.Add<Mask>();
  Label& copy = theme::AddLabel(mask, "Percentage", {}, {}, style);
  copy.color = LinearProgressBar::kLabelFull;
  LinearProgressBar& bar = track.Add<LinearProgressBar>();
  bar.loadingBar = fill.object;
  bar.textIndicator = label.object;
  bar.fillMask = mask;
  return bar;
}

}  // namespace brinko

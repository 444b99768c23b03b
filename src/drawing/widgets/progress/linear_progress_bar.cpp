#include "drawing/widgets/progress/linear_progress_bar.h"

#include <fmt/format.h>

#include "platform/scene/time.h"
#include "theme/surfaces.h"

namespace brinko {

void LinearProgressBar::Start() {
  bar = loadingBar ? loadingBar->Get<Image>() : Ref<Image>();
  label = textIndicator ? textIndicator->Get<Label>() : Ref<Label>();
  if (label) label->text = "   0 %";
  targetAmount = 0;
  go = true;
}

void LinearProgressBar::Update() {
  if (go) {
    const float step = speed * Time::Delta();
    if (currentAmount < targetAmount) {
      currentAmount += step;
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
    if (label) {
      label->text = LabelFor(currentAmount);
      label->color = currentAmount >= 60 ? kLabelFull : kLabelEmpty;
    }
  }
  if (bar) bar->fillAmount = currentAmount / 100;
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
  targetAmount += cant;
  if (targetAmount > 99.5f) targetAmount = 100;
  go = true;
}

std::string LinearProgressBar::LabelFor(float amount) {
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
  Label& label = theme::AddLabel(
      track, "Percentage", {}, {.w = -8, .h = -2},
      {.size = 11, .color = LinearProgressBar::kLabelEmpty, .font = Typeface::PrintBold});
  LinearProgressBar& bar = track.Add<LinearProgressBar>();
  bar.loadingBar = fill.object;
  bar.textIndicator = label.object;
  return bar;
}

}  // namespace brinko

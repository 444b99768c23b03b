/*
 * Shows progress through levels as circles, and the steps within a level as the filling of the
 * segment after its circle. `AddLevelCircles` builds the images first and then calls `SetUp`,
 * which visits them. Step counts from `SetUpLevel` must come after `SetUp`, which puts them all
 * back to 1. `Bar` is separate and adds up percentages for a scrollbar.
 */
#include "challenges/widgets/feedback/progress_bar.h"

#include "platform/ui/scrollbar.h"
#include "theme/theme.h"

namespace brinko {

void ProgressBar::SetUp(int levels, int level) {
  subLevels.assign(levels, 1);
  SetCurrentLevel(level);
}

void ProgressBar::SetUpLevel(int level, int steps) {
  // At least one step keeps `SetCurrentSubLevel` from dividing by zero.
  At(subLevels, std::min(std::max(level, 1), MaxLevels()) - 1) = std::max(steps, 1);
}

void ProgressBar::SetCurrentLevel(int level) {
  currentLevel = std::clamp(level, 0, MaxLevels());
  currentSubLevel = 0;
  for (int index = 0; index < MaxLevels(); ++index) {
    // At level 3 of 4, circles 0 and 1 are checked, 2 is current and 3 is white, and segments 0
    // and 1 are full.
    const bool passed = index < currentLevel - 1;
    const bool current = index == currentLevel - 1;
    const float scale = current ? highlightScale : initialScale;
    Image& circle = *At(indicators, index);
    circle.sprite = passed    ? spriteCheckedCircle
                    : current ? spriteCurrentCircle
                              : spriteWhiteCircle;
    circle.object->SetLocalScale({scale, scale, 1});
    if (passed) At(imageProgress, index)->fillAmount = 1;
  }
}

void ProgressBar::SetCurrentSubLevel(int step) {
  if (currentLevel == 0) return;
  const int steps = subLevels[currentLevel - 1];
  currentSubLevel = std::clamp(step, 0, steps);
  // The last level has no segment after its circle, but its steps still count for `IsLevelEnd`.
  if (currentLevel < MaxLevels()) {
    At(imageProgress, currentLevel - 1)->fillAmount = static_cast<float>(currentSubLevel) / steps;
  }
}

void ProgressBar::SetShown(bool shown) {
  imageBackground->SetEnabled(shown);
  for (const auto* images : {&imageProgress, &indicators}) {
    for (const Ref<Image>& image : *images) {
      image->SetEnabled(shown);
    }
  }
}

ProgressBar& AddLevelCircles(Object& parent, std::string name, const theme::Place& place,
                             int levels) {
  Object& row = theme::AddBox(parent, std::move(name), place);
  ProgressBar& bar = row.Add<ProgressBar>();
  bar.spriteWhiteCircle = theme::Picture("Widgets/level_ahead");
  bar.spriteCurrentCircle = theme::Picture("Widgets/level_current");
  bar.spriteCheckedCircle = theme::Picture("Widgets/level_done");
  bar.imageBackground = theme::AddPanel(row, "Track", {.h = 5}, {.radius = theme::kRound});

  // Four levels give a gap of 1/3, with circles at 0, 1/3, 2/3 and 1 and segments centred at 1/6,
  // 1/2 and 5/6. The `max` avoids a division by zero for a single level.
  const float gap = 1.0f / std::max(levels - 1, 1);
  for (int index = 0; index < levels - 1; ++index) {
    Image& segment =
        theme::AddPanel(row, "Segment", {.x = (index + 0.5f) * gap, .h = 5, .spanX = gap},
                        {.color = theme::kGreen, .radius = 0, .shadow = false});
    segment.fillAmount = 0;
    bar.imageProgress.emplace_back(segment);
  }
  for (int index = 0; index < levels; ++index) {
    bar.indicators.emplace_back(
        theme::AddPicture(row, "Circle", {}, {.x = index * gap, .w = 22, .h = 22}));
  }
  bar.SetUp(levels, 0);
  return bar;
}

void Bar::IncreaseBar(float percent) {
  // The sum itself is not clamped, only the size shown: at 120, taking 20 off still shows a full
  // bar.
  completed += percent;
  object->Get<Scrollbar>()->size = Clamp01(completed / 100);
}

}  // namespace brinko

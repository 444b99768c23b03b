/*
 * Lays out a progress row and animates its bar. ResetProgressBar sets a target and enables the
 * component, and Update then moves the bar on each frame until it gets there and disables the
 * component again.
 */
#include "menus/parents/progress/ui_progress_child.h"

#include "menus/parents/menu_rows.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

using namespace MenuRows;

/// Percentage points a second: a long bar fills faster.
float SpeedFor(float target) {
  // A target of 25 takes about 25 / 15 = 1.7 seconds, and one of 100 about 100 / 70 = 1.4.
  return target <= 25 ? 15 : target <= 50 ? 30 : target <= 75 ? 50 : 70;
}

}  // namespace

UIProgressChild& UIProgressChild::AddTo(Object& list, std::string key, Text name,
                                        Asset<Sprite> icon, Color color) {
  Object& row = MenuRows::AddCard(list, std::move(key), 29);
  UIProgressChild& bar = row.Add<UIProgressChild>();
  bar.imgIntelligence = theme::AddPicture(row, "Icon", std::move(icon), AtLeft(16, 23));
  theme::LabelStyle style = kName;
  style.size = 9;
  theme::AddLabel(row, "Name", std::move(name), Between(32, 32, 13, 6), style).wrap = false;
  style.align = TextAlign::Right;
  bar.textProgress = theme::AddLabel(row, "Percent", "0%",
                                     {.x = 1, .w = 25, .h = 13, .dx = -19.5f, .dy = 6}, style);
  bar.barProgress = theme::AddProgressBar(row, "Bar", Between(32, 7, 7, -6), color);
  return bar;
}

void UIProgressChild::ResetProgressBar(float target) {
  currentAmount = 0;
  // Written as a test for more than 0, so that NaN ends up as 0 too.
  targetAmount = target > 0 ? std::min(target, 100.0f) : 0;
  SetEnabled(true);
}

void UIProgressChild::SetColor(Color color) {
  barProgress->fill->color = color;
}

void UIProgressChild::Update() {
  // The minimum lands exactly on the target, which the equality test at the end needs in order to
  // stop.
  currentAmount = std::min(targetAmount, currentAmount + SpeedFor(targetAmount) * Time::Delta());
  barProgress->SetShare(currentAmount / 100);
  // Small shares keep one digit, so 0.43 shows as 0.4%. Others are cut, not rounded: 99.9 shows as
  // 99%.
  const bool fraction = currentAmount > 0.1f && currentAmount < 1;
  textProgress->text = fraction ? fmt::format("{:.1g}%", currentAmount)
                                : fmt::format("{}%", static_cast<int>(currentAmount));
  if (currentAmount == targetAmount) SetEnabled(false);
}

}  // namespace brinko

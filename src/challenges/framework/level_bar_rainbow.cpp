/*
 * Builds a row of numbered steps below the screen's edge, slides it up and marks the current step
 * by height and opacity. Touches, `IncreaseBar`, `DecreaseBar` and `ResetBar` all go through
 * `SetBarAt`, which keeps `index` and `number` in step. Its first call only places the marks;
 * later ones also report the change.
 */
#include "challenges/framework/level_bar_rainbow.h"

#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

namespace {

constexpr float kStepsAcross = 12;
constexpr float kRestingDrop = 0.125f;
constexpr float kRestingAlpha = 200 / 255.0f;

}  // namespace

void LevelBarRainbow::CreateNew(int amount, int startAt, bool interactable,
                                std::function<void()> onChange) {
  index = indexInitial = startAt;
  number = index + 1;
  callbackOnChange = std::move(onChange);

  const float width = object->Rect().Width();
  const float spacing = width / kStepsAcross / 10;
  // Up to twelve steps keep a twelfth of the width each; fifteen would get a fifteenth, so the row
  // still fits.
  const float buttonWidth = width / std::max<float>(kStepsAcross, amount);
  buttonHeight = width / kStepsAcross * 1.6f;

  Object& row = object->AddRectChild("Row");
  row.Rect()
      .SetAnchor({0.5f, 0})
      .SetPivot({0.5f, 0})
      .SetSizeDelta({width, buttonHeight})
      .SetAnchoredPosition({0, -buttonHeight});
  // The steps are centred on the row: three of them stand at -1, 0 and 1 button widths. Colours
  // start over when the steps outnumber them.
  for (int step = 0; step < amount; ++step) {
    const Color color = kStrongColors[step % kStrongColors.size()];
    Image& face = AddPanel(row, fmt::format("Step{}", step + 1), {}, {color, 0, false});
    const float radius = buttonWidth / 5;
    face.SetRadius(radius);
    // The lower corners stay below the screen's edge.
    face.object->Rect()
        .SetAnchor({0.5f, 0.5f})
        .SetSizeDelta({buttonWidth - spacing, buttonHeight + 2 * radius})
        .SetAnchoredPosition({(step - (amount - 1) / 2.0f) * buttonWidth, 0});
    AddLabel(*face.object, "Text", fmt::format("{}", step + 1), {},
             {.color = kWhite, .font = Typeface::PrintBold})
        .fontSize = buttonWidth * 0.8f;
    if (interactable)
      face.object->Add<Button>().onClick.Bind(*this, &LevelBarRainbow::SetBarAt, step);
    buttons.push_back(face.object);
  }
  Run(Rise(row));
}

Task LevelBarRainbow::Rise(Ref<Object> row) {
  co_await Seconds(0.2f);
  Tween::MoveAnchored(row, {0, 0}, 1).Easing(Ease::InOutSine);
  // A touch or call during the wait may have placed the bar already; placing it again would report
  // a change that nobody made.
  if (!initialized) SetBarAt(index);
}

void LevelBarRainbow::SetBarAt(int step) {
  index = step;
  number = step + 1;
  for (int each = 0; each < Count(buttons); ++each) {
    const Ref<Object>& button = buttons[each];
    button->Get<Image>()->color.a = each == index ? 1 : kRestingAlpha;
    // The other steps sink by an eighth of their height: on a width of 1200 a button is 160 high
    // and drops 20.
    const Vec2 to(button->Rect().AnchoredPosition().x,
                  each == index ? 0 : -buttonHeight * kRestingDrop);
    // A step may still be moving from the last change, and two movements would pull it to
    // different heights.
    Tween::Cancel(button);
    Tween::MoveAnchored(button, to, 0.3f).Easing(Ease::InOutSine);
  }
  if (std::exchange(initialized, true) && callbackOnChange) callbackOnChange();
}

void LevelBarRainbow::IncreaseBar() {
  // At the last step this sets the same step again, so the callback still runs.
  SetBarAt(index < Count(buttons) - 1 ? index + 1 : index);
}

void LevelBarRainbow::DecreaseBar() {
  SetBarAt(index > 0 ? index - 1 : index);
}

}  // namespace brinko

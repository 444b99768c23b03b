/*
 * Turns a slider into a line drawn under a word: its fill is the line, and letting go decides the
 * outcome. A release at the maximum emits `onDrawn`, and one short of it empties the line, so
 * partial strokes do not add up.
 */
#include "challenges/kit/word_game/underline.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::kit {

bool Underline::IsDrawn() const {
  return slider->Value() >= slider->maxValue;
}

void Underline::Clear() {
  slider->SetValueSilently(slider->minValue);
}

void Underline::SetColor(Color color) {
  slider->fill->Get<Image>()->color = color;
}

void Underline::OnPointerUp(const PointerEvent&) {
  // A slider that takes no input keeps its line as it is, and a release on it emits nothing.
  if (!slider->IsInteractable()) return;
  if (IsDrawn()) {
    onDrawn.Emit(*this);
  } else {
    Clear();
  }
}

Underline& AddUnderline(Object& parent, std::string name, Text text, const theme::Place& place,
                        float size) {
  Slider& slider = theme::AddSlider(parent, std::move(name), place);
  Object& area = *slider.object;
  Object& track = *area.Find("Track");
  // The track lies low in the area, leaving the upper part to the word added below.
  theme::PlaceAt(track, {.y = 0.12f, .w = -4, .h = 6});
  // Where a hand that shows how to underline it starts and ends.
  theme::AddBox(track, "From", {.x = 0, .w = 1, .h = 1});
  theme::AddBox(track, "To", {.x = 1, .w = 1, .h = 1});
  // The fill is the underline; the knob would stand in the word's way.
  slider.handle->SetActive(false);
  Underline& underline = area.Add<Underline>();
  underline.slider = slider;
  underline.label = theme::AddLabel(area, "Text", std::move(text), {.y = 0.62f, .spanY = 0.7f},
                                    {.size = size, .font = Typeface::PrintBold});
  return underline;
}

}  // namespace brinko::kit

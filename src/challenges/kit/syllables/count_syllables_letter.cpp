/*
 * Shows one letter as a touchable label whose width suits the letter. `AddLetterTile` builds the
 * label with its component, and `Set` then gives it text, colour, width and syllable. A touch
 * emits that syllable, by which a game can find the other tiles that belong to it.
 */
#include "challenges/kit/syllables/count_syllables_letter.h"

#include "content/clips.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"
#include "theme/surfaces.h"

namespace brinko {

void Count_Syllables_Letter::Wake() {
  // Each pulse settles at this scale, not at the one found when it starts, so quick repeated
  // touches do not add up.
  initialScale = object->LocalScale();
}

void Count_Syllables_Letter::Set(const Text& letter, float x, Color letterColor, Text syllable,
                                 std::optional<Typeface> font) {
  const Text lower = letter.ToLower();
  // A capital I would be taken for an l.
  const bool narrow = lower == "i" || lower == "í";
  const bool wide = lower == "m" || lower == "w";
  // `LetterPlate` adds up these widths: "mi" takes 29 + 11 = 40.
  size = narrow ? 11 : wide ? 29 : 22;
  color = letterColor;
  sylGroup = std::move(syllable);
  // A tile dealt with a board may have its syllable said.
  Clips::BeginSyllableLines(sylGroup);

  Label& label = *object->Get<Label>();
  label.text = narrow ? lower : letter.ToUpper();
  label.color = color;
  label.font = font.value_or(label.font);
  RectTransform& rect = object->Rect();
  rect.SetAnchoredPosition({theme::Units(x), rect.AnchoredPosition().y});
  rect.SetSize({theme::Units(size), rect.Height()});
}

void Count_Syllables_Letter::AnimateOnTouch() {
  SpringPulse(*object, initialScale);
}

void Count_Syllables_Letter::DisableRaycasts() {
  object->Get<Label>()->takesTouches = false;
}

Count_Syllables_Letter& AddLetterTile(Object& parent) {
  Label& label = theme::AddLabel(parent, "Letter", {}, {.w = 22, .h = 40},
                                 {.size = 30, .font = Typeface::PrintBold});
  // With these on, a letter could be shrunk or wrapped to fit a box as narrow as 11.
  label.bestFit = label.wrap = false;
  label.takesTouches = true;
  return label.object->Add<Count_Syllables_Letter>();
}

void SpringPulse(Object& object, Vec3 rest) {
  Tween::Scale(object, rest * 1.2f, 0.5f).Easing(Ease::OutElastic);
  // Begins just as the swelling ends, so the two tweens follow one another.
  Tween::Scale(object, rest, 0.5f).Delay(0.5f).Easing(Ease::OutElastic);
}

}  // namespace brinko

/*
 * Gives the answer pieces of the story's question windows their colours, symbols, sounds and
 * movement. A single-answer row judges itself when touched, while a selectable option only flips
 * its state and reports through `onSelect`, leaving the verdict to whoever calls its correct or
 * incorrect setter. The ordering pieces glide a share of the remaining way at each fixed step,
 * towards a place that other code can change. Several pieces take their resting colours in
 * `Start`, so the colours must be set before it runs.
 */
#include "stories/story_options.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "stories/ui_hand_move.h"

namespace brinko {
namespace {

/// A fade's share after one more frame; the last frame lands on the end exactly.
float Advance(float share, float velocity) {
  // `velocity` is in fractions a second: at 2, a frame of 0.1 s adds 0.2, and a whole fade takes
  // about half a second.
  share += Time::Delta() * velocity;
  // Cuts off any overshoot and absorbs rounding, so the `t < 1` loops end on exactly 1.
  return share > 0.9999f ? 1 : share;
}

Color Blend(Color from, Color to, float share) {
  // Returns `to` itself at the end, so no rounding error stays in the final colour.
  return share >= 1 ? to : from + (to - from) * share;
}

void Show(const Ref<Image>& image, bool shown) {
  if (image) image->object->SetActive(shown);
}

}  // namespace

void OptionTextual::Start() {
  // These are the colours that a wrong answer fades back to and that `ResetState` restores.
  imageBarBase = imageBar->color;
  imageCircleBase = imageCircle->color;
  textBase = text->color;
}

void OptionTextual::Touch() {
  // Asked before anything is judged: a false answer leaves the row unchanged. With no callback
  // set, the touch goes through.
  if (onSelect && !onSelect()) return;
  if (correct) {
    LogInfo("<story> - CORRECT");
    checkmark->alpha = 1;
    Run(GoToColor(colorCorrect, kWhite, false));
    if (handHint) handHint->HideHand();
  } else {
    LogInfo("<story> - INCORRECT");
    Run(GoToColor(colorWrong, kWhite, true));
    if (handHint) handHint->EnableAgainHint();
  }
}

// Fades from the colours now on screen to `bg` and `tx`. With `ret` it then fades back to the
// colours taken in `Start`, not to those it set out from, which doubles the time: about one second
// at velocity 2.
Task OptionTextual::GoToColor(Color bg, Color tx, bool ret) {
  const Color barFrom = imageBar->color;
  const Color circleFrom = imageCircle->color;
  const Color textFrom = text->color;
  // The wait is the loop's step, so the full colour stays for a frame before the way back begins.
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = Advance(t, colorVelocity);
    text->color = Blend(textFrom, tx, t);
    imageBar->color = Blend(barFrom, bg, t);
    imageCircle->color = Blend(circleFrom, bg, t);
  }
  if (ret) {
    for (float t = 0; t < 1; co_await NextFrame()) {
      t = Advance(t, colorVelocity);
      text->color = Blend(tx, textBase, t);
      imageBar->color = Blend(bg, imageBarBase, t);
      imageCircle->color = Blend(bg, imageCircleBase, t);
    }
  }
  co_await NextFrame();
}

void OptionTextual::PlayEffectOption() {
  timeClipEffect = LengthOf(audioSource->clip);
  audioSource->Play();
}

void OptionTextual::SetUIOptionCorrect() {
  checkmark->alpha = 1;
  text->color = kWhite;
}

void OptionTextual::SetUIOptionIncorrect() {
  text->color = kWhite;
}

// Uses the configured text colour and white, unlike `ResetState`, which restores what `Start`
// saved. Neither touches the checkmark.
void OptionTextual::SetUIOptionNormal() {
  text->color = colorTextNormal;
  imageBar->color = kWhite;
}

Task OptionTextual::SetUINormal() {
  // The length is read once, so a clip changed during the wait does not alter it.
  co_await Seconds(LengthOf(audioSource->clip));
  SetUIOptionNormal();
}

void OptionTextual::ResetState() {
  text->color = textBase;
  imageBar->color = imageBarBase;
  imageCircle->color = imageCircleBase;
}

void UIOptionMultipleSelection::Touch() {
  if (disabled) return;
  // Flipped before the call, so `onSelect`, which `SetSelected` runs, already sees the new state.
  selected = !selected;
  SetSelected(selected);
}

void UIOptionMultipleSelection::Disable() {
  // The flag makes `Touch` ignore calls that do not come through the button too.
  disabled = true;
  button->interactable = false;
}

void UIOptionMultipleSelection::Enable() {
  disabled = false;
  button->interactable = true;
}

void UIOptionMultipleSelection::ShowSymbols(bool tick, bool cross) {
  Show(symbol_checkmark, tick);
  Show(symbol_equis, cross);
}

// Recolours and reports but does not store `s`; `Touch` has done that, and any other caller must
// set `selected` itself.
void UIOptionMultipleSelectionImage::SetSelected(bool s) {
  circleSelected->color = s ? green : grey;
  if (onSelect) onSelect();
}

void UIOptionMultipleSelectionImage::SetNormal() {
  background->color = kWhite;
  circleSelected->color = grey;
  ShowSymbols(false, false);
  // Cleared directly rather than through `SetSelected`, so a reset does not run `onSelect`.
  selected = false;
}

void UIOptionMultipleSelectionImage::SetCorrect() {
  // `isCorrect` is not consulted, and `selected` keeps its value, so the choice can still be read
  // after marking.
  background->color = circleSelected->color = green;
  ShowSymbols(true, false);
}

void UIOptionMultipleSelectionImage::SetIncorrect() {
  background->color = circleSelected->color = red;
  ShowSymbols(false, true);
}

void UIOptionMultipleSelectionText::SetSelected(bool s) {
  ring_point->color = s ? green : kWhite;
  if (onSelect) onSelect();
  // Set after `onSelect`, so this sentence is what plays even if the callback used the same
  // source. It plays when deselecting as well.
  questionAudio->clip = clip;
  questionAudio->Play();
}

void UIOptionMultipleSelectionText::SetNormal() {
  background->color = kWhite;
  ring_border->color = grey;
  ring_fill->color = ring_point->color = kWhite;
  textOption->color = blue;
  ShowSymbols(false, false);
  selected = false;
}

void UIOptionMultipleSelectionText::SetCorrect() {
  background->color = ring_point->color = ring_fill->color = green;
  ring_border->color = textOption->color = kWhite;
  ShowSymbols(true, false);
}

void UIOptionMultipleSelectionText::SetIncorrect() {
  background->color = ring_point->color = ring_fill->color = red;
  ring_border->color = textOption->color = kWhite;
  ShowSymbols(false, true);
}

void UIOptionOrderSequence::Start() {
  normalColors = background->color;
  // A quarter of the way to `blue`: a channel at 1 with blue's at 0.2 becomes 0.8.
  pressedColors = Blend(normalColors, blue, 0.25f);
}

void UIOptionOrderSequence::FixedUpdate() {
  // Covers 40% of the remaining way each step: a gap of 100 becomes 60, then 36. Until `targetPos`
  // is set, the piece heads for the origin.
  object->SetPosition(object->Position() + (targetPos - object->Position()) * 0.4f);
}

void UIOptionOrderSequence::Touch() {
  audioSource->clip = clip;
  audioSource->Play();
}

void UIOptionOrderSequence::SetDisabled(bool disabled) {
  button->interactable = !disabled;
}

void UIOptionOrderSequence::SetPressed(bool pressed) {
  background->color = pressed ? pressedColors : normalColors;
}

void UIOptionOrderSequence::SetNormal() {
  // Replaces the colour saved in `Start`, so the pressed shade is worked out again to match.
  background->color = normalColors = kWhite;
  pressedColors = Blend(normalColors, blue, 0.25f);
  text->color = blue;
}

void UIOptionOrderSequence::SetCorrect() {
  background->color = green;
  text->color = kWhite;
}

void UIOptionOrderSequence::SetIncorrect() {
  background->color = red;
  text->color = kWhite;
}

void UICardOrderSequence::Start() {
  // A slot assigned beforehand is kept; otherwise the parent at this moment becomes the card's
  // home.
  if (!referenceSlot) referenceSlot = object->Parent();
  started = true;
}

void UICardOrderSequence::FixedUpdate() {
  // Shrinks the offset from the parent by a tenth each step, 100 to 90 to 81, so a card given a
  // new parent glides onto it. It pauses during a drag, when it would pull against the pointer.
  if (!dragging) object->SetLocalPosition(object->LocalPosition() * 0.9f);
}

void UICardOrderSequence::SetNormal() {
  // The same colour as for a correct card, so only a wrong one changes its look.
  background->color = green;
}

void UICardOrderSequence::SetCorrect() {
  background->color = green;
}

void UICardOrderSequence::SetIncorrect() {
  background->color = red;
}

void UICardOrderSequence::OnPointerDown(const PointerEvent& /*event*/) {
  if (!enableDrag) return;
  if (onDrag) onDrag();
  dragging = true;
}

void UICardOrderSequence::OnDrag(const PointerEvent& event) {
  if (!enableDrag) return;
  // Only x and y follow the pointer; the depth is kept.
  object->SetPosition({event.position, object->Position().z});
}

void UICardOrderSequence::OnPointerUp(const PointerEvent& /*event*/) {
  // A release counts only after a press that was accepted.
  if (!enableDrag || !dragging) return;
  // Runs while `dragging` is still true, so the callback can give the card its new slot before the
  // glide resumes.
  if (onRelease) onRelease();
  dragging = false;
}

void UICardOrderDrag::FixedUpdate() {
  if (!started) {
    started = true;
    card = object->GetInParents<UICardOrderSequence>();
    // Home is where the card stands at its first fixed step.
    origin = object->Position();
  }
  // Here 0.9 is the share covered, not the share kept as in `UICardOrderSequence`: a gap of 100
  // becomes 10, then 1.
  if (!dragging) object->SetPosition(object->Position() + (origin - object->Position()) * 0.9f);
}

void UICardOrderDrag::OnPointerDown(const PointerEvent& /*event*/) {
  if (onDrag) onDrag();
  dragging = true;
}

void UICardOrderDrag::OnDrag(const PointerEvent& event) {
  object->SetPosition({event.position, object->Position().z});
}

void UICardOrderDrag::OnPointerUp(const PointerEvent& /*event*/) {
  if (onRelease) onRelease();
  dragging = false;
}

}  // namespace brinko

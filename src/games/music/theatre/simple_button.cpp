/*
 * Runs an answer button: a press speaks its name and flattens the other buttons, and a click
 * reports a right or wrong answer and colours the face to match. The buttons of a question reach
 * each other through the shared `siblings` list, so one button changes the shadow, opacity and
 * touchability of the rest. `background->takesTouches` is the gate for presses and clicks. Fades
 * run as tasks whose handles are stopped before a new one starts, so two of a kind never write the
 * same value.
 */
#include "games/music/theatre/simple_button.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/text/text_style.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/effects.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr float kFlashSeconds = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPressedShade = 0.25f;

}  // namespace

void SimpleButton::SetButtonRect(Vec2 offsetMin, Vec2 offsetMax, Vec2 anchorMin, Vec2 anchorMax) {
  RectTransform& rect = object->Rect();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsets(offsetMin, offsetMax);
}

void SimpleButton::SetButtonText(Text text) {
  // The label takes its copy first, because the next line moves the text away.
  if (uiText) uiText->text = text;
  buttonName = std::move(text);
}

void SimpleButton::SetAudioClip(Asset<AudioClip> clip) {
  buttonNameClip = clip;
  audioSource->clip = std::move(clip);
}

// Includes this button if it is in the list, unlike the shadow and fade loops, which skip it.
void SimpleButton::DisableSiblingsClick() {
  if (!siblings) return;
  for (const Ref<SimpleButton>& sibling : *siblings) {
    if (sibling) sibling->background->takesTouches = false;
  }
}

void SimpleButton::DisableShadow() {
  if (!shadow) return;
  RectTransform& rect = object->Rect();
  // The offset is absolute, so repeated calls do not add up: a shadow offset y of -4 always gives
  // {0, -2}. EnableShadow returns it to zero, not to the value passed to SetButtonRect.
  rect.SetOffsets(rect.OffsetMin(), {0, shadow->offset.y / 2});
  shadow->SetEnabled(false);
}

void SimpleButton::EnableShadow() {
  if (!shadow) return;
  RectTransform& rect = object->Rect();
  rect.SetOffsets(rect.OffsetMin(), Vec2(0));
  shadow->SetEnabled(true);
}

// `enabledShadowSiblings` records the state this button last gave the others, so a press followed
// by a pointer enter flattens them once.
void SimpleButton::DisableShadowSiblings() {
  if (siblings && enabledShadowSiblings) {
    for (const Ref<SimpleButton>& sibling : *siblings) {
      if (sibling && sibling.Get() != this) sibling->DisableShadow();
    }
  }
  enabledShadowSiblings = false;
}

void SimpleButton::EnableShadowSiblings() {
  if (siblings && !enabledShadowSiblings) {
    for (const Ref<SimpleButton>& sibling : *siblings) {
      if (sibling && sibling.Get() != this) sibling->EnableShadow();
    }
  }
  enabledShadowSiblings = true;
}

void SimpleButton::ScaleDown() {
  Tween::Cancel(object);
  Tween::Scale(object, Vec3(1), 0.2f);
}

void SimpleButton::ShowButtonNameOnBanner() {
  const kit::SpeechBanner banner = Banner();
  banner.PutInTop();
  banner.SetOneLineExpresion(buttonName);
  // The message outlasts the spoken name by one: a clip of length 1.5 gives 2.5.
  banner.ShowMessage(LengthOf(buttonNameClip) + 1);
  audioSource->Stop();
  audioSource->Play();
}

void SimpleButton::PlayAudioClip() {
  audioSource->Play();
}

void SimpleButton::OnPointerDown(const PointerEvent&) {
  if (!background->takesTouches) return;
  pointerDown = true;
  LogInfo("down");
  DisableShadowSiblings();
  ShowButtonNameOnBanner();
  if (!imageShadow) return;
  imageShadowAlpha.Stop();
  imageShadowAlpha = Run(ShowImageShadow(kPressedShade));
  DisableShadow();
}

// Not gated by `takesTouches`, so a press still ends properly if touches were turned off while it
// was held. The siblings' shadows come back in OnClick or OnPointerExit instead.
void SimpleButton::OnPointerUp(const PointerEvent&) {
  pointerDown = false;
  LogInfo("up");
  if (!imageShadow) return;
  imageShadowAlpha.Stop();
  imageShadowAlpha = Run(ShowImageShadow(0));
  EnableShadow();
}

// Callers check `imageShadow` first. Starting from the current colour lets a quick release fade
// back from a half-darkened shade without a jump.
Task SimpleButton::ShowImageShadow(float alpha) {
  const Color from = imageShadow->color;
  const Color to = from.WithAlpha(alpha);
  float t = 0;
  while (t < 1) {
    co_await NextFrame();
    t = std::min(t + Time::Delta() / kFadeSeconds, 1.0f);
    imageShadow->color = Lerp(from, to, t);
  }
}

Task SimpleButton::AnimateCanvasGroupAlpha(float target) {
  const float from = canvasGroup->alpha;
  float t = 0;
  // Ends at once when the alpha is already at the target. Otherwise the first step is taken before
  // any wait.
  while (canvasGroup->alpha != target) {
    t = std::min(t + Time::Delta() / kFadeSeconds, 1.0f);
    canvasGroup->alpha = Lerp(from, target, t);
    co_await NextFrame();
  }
}

void SimpleButton::FadeInButton() {
  EnableShadow();
  canvasGroupAlphaRtn.Stop();
  canvasGroupAlphaRtn = Run(AnimateCanvasGroupAlpha(1));
  if (uiText) uiText->color = textColor;
}

void SimpleButton::FadeOutButton(float alpha) {
  DisableShadow();
  canvasGroupAlphaRtn.Stop();
  canvasGroupAlphaRtn = Run(AnimateCanvasGroupAlpha(alpha));
  if (uiText) uiText->color = kWhite;
}

void SimpleButton::FadeInSiblings() {
  if (!siblings) return;
  for (const Ref<SimpleButton>& sibling : *siblings) {
    if (sibling && sibling.Get() != this) sibling->FadeInButton();
  }
}

void SimpleButton::FadeOutSiblings(float alpha) {
  if (!siblings) return;
  for (const Ref<SimpleButton>& sibling : *siblings) {
    if (sibling && sibling.Get() != this) sibling->FadeOutButton(alpha);
  }
}

void SimpleButton::OnPointerEnter(const PointerEvent&) {
  // While the press is held, dragging out restores the siblings' shadows and dragging back in
  // flattens them again.
  if (pointerDown) DisableShadowSiblings();
}

void SimpleButton::OnPointerExit(const PointerEvent&) {
  if (pointerDown) EnableShadowSiblings();
}

void SimpleButton::OnClick(const PointerEvent&) {
  if (!background->takesTouches) return;
  LogInfo("<button> Touch");
  // The right answer wins if both callbacks are set; with neither, a click only restores the
  // siblings' shadows.
  if (onCorrectAnswer) {
    // Runs before the colours below are set, so those override any the callback gives this button.
    onCorrectAnswer();
    correctClicked = true;
    background->takesTouches = false;
    EnableShadowSiblings();
    DisableSiblingsClick();
    background->color = greenTurquoiseStrong;
    if (uiText) uiText->color = kWhite;
    if (shadow) shadow->color = theme::Darker(greenTurquoiseStrong, 0.25f).WithAlpha(0.5f);
    if (checkmark) checkmark->SetActive(true);
  } else if (onWrongAnswer) {
    onWrongAnswer();
    wrongAnswerAnimation.Stop();
    wrongAnswerAnimation = Run(AnimateWrongSelection());
  }
  if (!correctClicked) EnableShadowSiblings();
}

Task SimpleButton::AnimateWrongSelection() {
  const Color redShadow = theme::Darker(redStrong, 0.45f).WithAlpha(0.25f);
  background->color = redStrong;
  if (uiText) uiText->color = kWhite;
  if (shadow) shadow->color = redShadow;
  float t = 0;
  while (t < 1) {
    co_await NextFrame();
    // Clamped to 1 so the last step lands on the resting colours. With a frame of 0.1 s, t grows
    // by 0.1 and the red is half gone after about 0.5 s.
    t = std::min(t + Time::Delta() / kFlashSeconds, 1.0f);
    background->color = Lerp(redStrong, kWhite, t);
    if (uiText) uiText->color = Lerp(kWhite, textColor, t);
    if (shadow) shadow->color = Lerp(redShadow, shadowColor, t);
  }
}

// Builds a button that is inactive and ignores touches; both must be switched on before it
// responds. The siblings and answer callbacks are left for the caller to set.
SimpleButton& AddSimpleButtonTemplate(Object& parent) {
  Image& face = theme::AddPanel(parent, "OptionButton", {}, {.radius = 12});
  // Clear of the check mark in the top right corner.
  Label& caption = theme::AddLabel(*face.object, "Text", {}, {.w = -26, .h = -8},
                                   {.size = 15, .color = theme::kInk, .font = Typeface::PrintBold});
  SimpleButton& button = face.object->Add<SimpleButton>();
  button.uiText = caption;
  // The resting text colour, kept because fades and answers recolour the caption; `shadowColor`
  // below does the same for the shadow.
  button.textColor = caption.color;
  button.background = face;
  button.audioSource = face.object->Add<AudioSource>();
  button.audioSource->playOnWake = false;
  button.checkmark = AddCheckmark(*face.object);
  button.shadow = face.object->Get<Shadow>();
  button.canvasGroup = face.object->Add<CanvasGroup>();
  if (button.shadow) button.shadowColor = button.shadow->color;
  face.takesTouches = false;
  face.object->SetActive(false);
  return button;
}

}  // namespace brinko

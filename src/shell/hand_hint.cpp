/*
 * Moves a picture of a hand between two screen points to demonstrate a gesture. Both forms of
 * `ShowHandHint` turn their points into pixels and end in `ShowHandHintOnScreen`, which builds an
 * overlay canvas for the hand and calls `Show`. From then on `Update` only advances `elapsed`, and
 * `Pose` derives place, opacity and picture from it. Destroying the hand takes its canvas along,
 * so hiding a hint needs nothing but the hand.
 */
#include "shell/hand_hint.h"

#include "platform/render/camera.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "shell/sort_orders.h"
#include "theme/theme.h"

namespace brinko {
namespace {

// `HideHandHint` finds the hand by this name when it is given none, so the object has to keep it.
constexpr char kHintName[] = "HHINT_Brinko_Hint";
constexpr float kFadeSeconds = 0.3f;
/// A rub starts and ends this many pixels beyond its two points.
constexpr float kRubReach = 10;
constexpr Vec2 kFingertip{0.41f, 0.84f};

Vec2 PixelOf(const Object& element) {
  const Ref<Canvas> canvas = Canvas::RootOf(element);
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  // On a canvas without a camera, the position is taken to be in pixels already.
  return camera ? camera->WorldToScreen(element.Position()) : element.Position();
}

Task HideLater(float delay, Ref<Object> hint) {
  co_await Seconds(delay);
  // The hint may have been destroyed during the wait, by another call or with its scene.
  if (hint) hint->Destroy();
}

}  // namespace

std::vector<Asset<Sprite>> UIHandHint::Pictures() {
  return {theme::Picture("UI/ui_hand_normal"), theme::Picture("UI/ui_hand_pressed")};
}

void UIHandHint::Wake() {
  const std::vector<Asset<Sprite>> pictures = Pictures();
  spriteNormal = pictures[0];
  spritePressed = pictures[1];
}

void UIHandHint::Show(Vec2 start, Vec2 end, HHMode mode, float seconds, float rotation,
                      bool repeat) {
  const float reach = repeat && mode == HHMode::SCRAP ? kRubReach : 0;
  from = start - reach;
  to = end + reach;
  handHintMode = mode;
  // At least one frame, as `Pose` divides by this and by a fade that can be half of it.
  time = std::max(seconds, Time::kFrame);
  loop = repeat;
  elapsed = 0;
  object->SetLocalEuler({0, 0, rotation});
  // Posed at once, so that the hand begins at `from` and fully transparent, without waiting for
  // the first `Update`.
  Pose();
}

void UIHandHint::Update() {
  elapsed += Time::Delta();
  Pose();
}

void UIHandHint::OnDestroy() {
  // The canvas is this hint's alone.
  if (const Ref<Object> canvas = object->Parent()) canvas->Destroy();
}

void UIHandHint::Pose() {
  // Without a loop the time stops at the end of the leg, where the fade has reached 0, and so the
  // hand stays invisible.
  const float inLeg = loop ? Repeat(elapsed, time) : std::min(elapsed, time);
  const bool rubbing = loop && handHintMode == HHMode::SCRAP;
  // A rub comes back along its way where other loops jump to the start: with `time` 2, at 3
  // seconds a rub is halfway back, and a looping drag halfway through its second leg.
  const float way = (rubbing ? PingPong(elapsed, time) : inLeg) / time;
  object->SetPosition(Vec3(Lerp(from, to, Eased(Ease::InOutSine, way)), 0));

  // A rub is one gesture, and its legs can be shorter than a fade.
  const float sinceEdge = rubbing ? elapsed : std::min(inLeg, time - inLeg);
  Image& image = *object->Get<Image>();
  // The fade takes at most half a leg, so that fading in and out never overlap. With `time` 2 the
  // hand is at half opacity after 0.15 seconds; with `time` 0.4 the fade shrinks to 0.2 and full
  // opacity lasts only an instant.
  image.color.a = std::min(1.0f, sinceEdge / std::min(kFadeSeconds, time / 2));
  image.sprite = IsPressing(inLeg / time) ? spritePressed : spriteNormal;
}

bool UIHandHint::IsPressing(float phase) const {
  switch (handHintMode) {
    case HHMode::POINTER:
      return false;
    case HHMode::CLICK:
      // Runs on the world's clock and not on `phase`, so the rhythm of the taps does not depend on
      // the length of the way.
      return PingPong(Time::Now(), 0.5f) <= 0.25f;
    case HHMode::DRAG:
      // The hand arrives open and lets go before it fades: with `time` 2 it presses from 0.3 to
      // 1.7 seconds.
      return phase >= 0.15f && phase <= 0.85f;
    case HHMode::SCRAP:
      return true;
  }
  return false;
}

namespace UIViewsController {

Ref<Object> ShowHandHintOnScreen(Vec2 from, Vec2 to, float time, float rotate, bool loop,
                                 HHMode mode) {
  Canvas& canvas = Canvas::CreateOverlay("BrinkoCanvasHandHint", SortOrder::kHandHint);
  canvas.takesTouches = false;
  Object& hand = *theme::AddPicture(*canvas.object, kHintName, {}, {.w = 36, .h = 36}).object;
  // With the pivot on the fingertip, both the position and the rotation set by the hint apply to
  // that point and not to the picture's middle.
  hand.Rect().SetPivot(kFingertip);
  hand.Add<UIHandHint>().Show(from, to, mode, time, rotate, loop);
  return hand;
}

Ref<Object> ShowHandHint(Ref<Object> from, Ref<Object> to, float time, float rotate, bool loop,
                         HHMode mode) {
  return ShowHandHintOnScreen(PixelOf(*from), PixelOf(*to), time, rotate, loop, mode);
}

Ref<Object> ShowHandHint(Vec3 from, Vec3 to, float time, float rotate, bool loop, HHMode mode) {
  const Camera& camera = *Camera::Main();
  return ShowHandHintOnScreen(camera.WorldToScreen(from), camera.WorldToScreen(to), time, rotate,
                              loop, mode);
}

void HideHandHint(Ref<Object> hint) {
  if (!hint) hint = FindObject(kHintName);
  if (hint) hint->Destroy();
}

void HideHandHint(float delay, Ref<Object> hint) {
  // Chosen now: by then the hint may be gone, and another game's hint showing.
  RunDetached(HideLater(delay, hint ? hint : FindObject(kHintName)));
}

}  // namespace UIViewsController
}  // namespace brinko

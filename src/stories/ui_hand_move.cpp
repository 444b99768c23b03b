/*
 * Moves a hand picture as a hint for touching, peeling or dragging. The show tasks wait and then
 * set a movement flag; Update reads the flags each frame, moves the hand with Glide and, on
 * arrival, starts the press or the next round of the drag. Hiding sets notMore, which halts
 * movement during the fade, and ResetHand then clears the flags and returns the hand to its place
 * under the edge.
 */
#include "stories/ui_hand_move.h"

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "theme/art.h"

namespace brinko {

void UIHandMove::Start() {
  const Vec2 size = object->Parent()->Rect().Size();
  width = size.x;
  height = size.y;
  if (!handNormalImage) handNormalImage = theme::Picture("UI/ui_hand_normal");
  if (!handTouchImage) handTouchImage = theme::Picture("UI/ui_hand_pressed");
  // Size comes before position, because the resting place is set one hand height below the edge.
  ResizeHand();
  SetInitialPosition();
  handImage->sprite = handNormalImage;
}

void UIHandMove::ResizeHand() {
  sizeHand = width * 20 / 100;
  handToMove->Rect().SetSize({sizeHand, sizeHand});
}

void UIHandMove::SetInitialPosition() {
  RectTransform& rect = handToMove->Rect();
  // It waits under its parent's bottom edge: laid out from that edge's middle, whatever the
  // anchors it was made with, so that it never rests over the page.
  rect.SetAnchor({0.5f, 0});
  // Offsets run from the middle of the edge, so half the width either way reaches a corner.
  const float y = -rect.Height();
  switch (enterFrom) {
    case DISPLAY_INITIAL::BOTTOM_RIGHT:
      rect.SetAnchoredPosition({width * 0.5f, y});
      break;
    case DISPLAY_INITIAL::BOTTOM_LEFT:
      rect.SetAnchoredPosition({-width * 0.5f, y});
      break;
    case DISPLAY_INITIAL::BOTTOM_MIDLE:
      rect.SetAnchoredPosition({0, y});
      break;
  }
}

bool UIHandMove::Glide(const Object& target, float speed, Vec2 beside) {
  currentSpeed = speed;
  step = Time::Delta() * speed;
  // In the parent's canvas units, in which the speeds are given.
  const Object& parent = *handToMove->Parent();
  const Vec3 goal = parent.ToLocal(target.Position()) + Vec3(beside, 0);
  // At 900 units a second and 60 frames a second a step is 15 units. Arrival is noticed one frame
  // late, when the position matches the one kept from the last call.
  handToMove->SetLocalPosition(MoveTowards(handToMove->LocalPosition(), goal, step));
  if (handToMove->LocalPosition() == lastPosition) return true;
  lastPosition = handToMove->LocalPosition();
  return false;
}

void UIHandMove::Update() {
  // The pressing hand taps twice a second; a peel holds it down.
  pressClock += Time::Delta();
  if (touch)
    handImage->sprite = std::fmod(pressClock, 0.5f) < 0.25f ? handTouchImage : handNormalImage;
  if (peeling) handImage->sprite = handTouchImage;
  // The sprite above can still change while the hand fades; movement stops here.
  if (notMore) return;
  if (movingHand) {
    const Object& target = targetInUI ? *targetInUI : *finalTargetHand;
    const float speed = interaction == MODE_INTERACTION::DRAG ? speedDrag : speedNormal;
    if (Glide(target, speed, targetInUI ? Vec2(0) : restBeside)) {
      movingHand = false;
      switch (interaction) {
        case MODE_INTERACTION::PEELING:
          RunAnimPeeling(true);
          break;
        case MODE_INTERACTION::TOUCH:
          RunAnimTouch(true);
          break;
        case MODE_INTERACTION::DRAG:
          Run(DragRepeat());
          break;
      }
    }
  }
  // The first leg ends with a press and hands over to movingHand, which is tested above and so
  // takes effect on the next frame.
  if (movingHandFirstTarget && Glide(*firstTargetHand, speedNormal)) {
    handImage->sprite = handTouchImage;
    movingHandFirstTarget = false;
    movingHand = true;
  }
}

Task UIHandMove::ShowHandHint(int seconds) {
  showed = true;
  co_await Seconds(static_cast<float>(seconds));
  MoveHandToTarget();
}

Task UIHandMove::ShowHandHintDrag(int seconds) {
  showed = true;
  co_await Seconds(static_cast<float>(seconds));
  MoveHandToFirstTarget();
}

void UIHandMove::MoveHandToTarget() {
  readyCallHideHand = false;
  movingHand = true;
}

void UIHandMove::MoveHandToFirstTarget() {
  readyCallHideHand = false;
  movingHandFirstTarget = true;
}

void UIHandMove::HideHand() {
  if (!readyCallHideHand) Run(DoHideHand());
}

Task UIHandMove::HideHindInTime(float seconds) {
  co_await Seconds(seconds);
  HideHand();
}

void UIHandMove::ResetHand() {
  notMore = movingHand = movingHandFirstTarget = false;
  peeling = touch = false;
  SetInitialPosition();
  if (interaction != MODE_INTERACTION::TOUCH) handImage->sprite = handNormalImage;
  handImage->color = handImage->color.WithAlpha(1);
}

Task UIHandMove::DragRepeat() {
  handImage->sprite = handNormalImage;
  co_await Seconds(0.5f);
  // Hiding may have begun during the wait; going on would set the hand moving again.
  if (notMore) co_return;
  handToMove->SetPosition(firstTargetHand->Position());
  lastPosition = handToMove->LocalPosition();
  handImage->sprite = handTouchImage;
  movingHand = true;
}

Task UIHandMove::DoHideHand() {
  notMore = true;
  const float start = handImage->color.a;
  // Fades from the present alpha to zero in half a second: from 0.8, a quarter of a second in, it
  // is at 0.4. ResetHand restores full alpha once the hand is back under the edge.
  for (float share = 0; share < 1; co_await NextFrame()) {
    share = std::min(1.0f, share + Time::Delta() / 0.5f);
    handImage->color = handImage->color.WithAlpha(start * (1 - share));
  }
  ResetHand();
}

}  // namespace brinko

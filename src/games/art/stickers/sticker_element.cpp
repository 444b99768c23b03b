/*
 * Moves one placed sticker, either by the child's fingers or by itself during a show. The pointer
 * handlers drag or erase it according to the mode of the running game, which they reach through
 * its static instance, so that instance must exist before a sticker is touched or bounces. Update
 * either bounces the sticker or keeps its size within limits, never both in one frame.
 */
#include "games/art/stickers/sticker_element.h"

#include "challenges/widgets/touch/touch_gesture.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/stickers/stickers.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace brinko::art {

/// How far inside its limits a sticker that a pinch took past them is set back.
constexpr float kSizeMargin = 0.1f;

void StickerElement::Wake() {
  if (!gesture) gesture = object->Get<TouchGesture>();
  // Keeps the limits a real range: with minSize 4 and maxSize 3.5, maxSize becomes 5.
  if (minSize >= maxSize) maxSize = minSize + 1;
}

void StickerElement::Start() {
  speed = static_cast<float>(Random::Range(70, 130));
  if (!image) image = object->Get<Image>();
}

void StickerElement::Update() {
  if (dvdMode) return Bounce();
  // While two fingers pinch and turn it, its size is theirs; it comes back within its limits
  // once they are lifted.
  if (Input::TouchCount() < 2) KeepSize();
}

// Setting it back a little inside the limit keeps the next frame from correcting it again. With
// the default limits a scale of 4 becomes 3.4, and 0.1 becomes 0.3.
void StickerElement::KeepSize() {
  const float scale = object->LocalScale().x;
  if (scale > maxSize) {
    object->SetLocalScale(Vec3(maxSize - kSizeMargin));
  } else if (scale < minSize) {
    object->SetLocalScale(Vec3(minSize + kSizeMargin));
  }
}

// Positions are measured from the middle of the canvas, so each axis runs from -half to half. With
// a half width of 400, a step to 403 is clamped to 400 and the direction turns, so the next step
// leads inwards.
void StickerElement::Bounce() {
  const auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  const Vec2 half(game.widthCanvas / 2, game.heightCanvas / 2);
  Vec3 position = object->LocalPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? dvdModeX : dvdModeY)) continue;
    position[axis] += direction[axis] * speed * Time::Delta();
    if (std::abs(position[axis]) > half[axis]) {
      position[axis] = std::clamp(position[axis], -half[axis], half[axis]);
      direction[axis] = -direction[axis];
    }
  }
  object->SetLocalPosition(position);
  bounced += Time::Delta();
  if (bounced >= kBounceSeconds) {
    dvdMode = false;
    bounced = 0;
  }
}

void StickerElement::OnPointerDown(const PointerEvent&) {
  auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  // The eraser is checked before sticker mode because that mode is off while the eraser is in use.
  if (game.drawer->drawingCanvas.eraserMode) {
    game.RemoveStickerFromPool(image);
    object->SetActive(false);
    return;
  }
  if (!game.stickerMode) return;
  dragging = true;
  if (gesture) gesture->selected = true;
  object->SetAsLastSibling();
  image->color = kWhite.WithAlpha(200.0f / 255);
  game.PlayOpenSound();
}

void StickerElement::OnDrag(const PointerEvent& event) {
  // A second finger makes it a pinch, which leaves the sticker where it is.
  if (!dragging || Input::TouchCount() >= 2) return;
  object->SetPosition(object->Position() + Vec3(event.delta, 0));
  const auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  if (game.sticketGlow) {
    game.sticketGlow->SetActive(true);
    game.sticketGlow->SetPosition(object->Position());
    game.sticketGlow->SetSiblingIndex(object->SiblingIndex());
  }
}

void StickerElement::OnPointerUp(const PointerEvent&) {
  // A touch that erased the sticker or came outside sticker mode never set dragging, so its
  // release makes no sound.
  if (!dragging) return;
  dragging = false;
  if (gesture) gesture->selected = false;
  image->color = kWhite;
  auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  game.PlayCloseSound();
  if (game.sticketGlow) game.sticketGlow->SetActive(false);
}

}  // namespace brinko::art

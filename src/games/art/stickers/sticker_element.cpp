#include "games/art/stickers/sticker_element.h"

#include "games/art/stickers/stickers.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko::art {

void StickerElement::Start() {
  speed = static_cast<float>(Random::Range(70, 130));
  if (!image) image = object->Get<Image>();
}

void StickerElement::Update() {
  if (!dvdMode) return;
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
  if (game.drawer->drawingCanvas.eraserMode) {
    game.RemoveStickerFromPool(image);
    object->SetActive(false);
    return;
  }
  if (!game.stickerMode) return;
  dragging = true;
  object->SetAsLastSibling();
  image->color = kWhite.WithAlpha(200.0f / 255);
  game.PlayOpenSound();
}

void StickerElement::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  object->SetPosition(object->Position() + Vec3(event.delta, 0));
  const auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  if (game.sticketGlow) {
    game.sticketGlow->SetActive(true);
    game.sticketGlow->SetPosition(object->Position());
    game.sticketGlow->SetSiblingIndex(object->SiblingIndex());
  }
  const float scale = std::clamp(object->LocalScale().x, 0.2f, 3.5f);
  object->SetLocalScale(Vec3(scale, scale, 1));
}

void StickerElement::OnPointerUp(const PointerEvent&) {
  if (!dragging) return;
  dragging = false;
  image->color = kWhite;
  auto& game = *Challenge_VIS_NAT_Stickers_Histories_1::instance;
  game.PlayCloseSound();
  if (game.sticketGlow) game.sticketGlow->SetActive(false);
}

}  // namespace brinko::art

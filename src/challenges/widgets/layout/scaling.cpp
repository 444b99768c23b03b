/*
 * Sizes layout elements, and on request their box colliders, from a game's block size. Each Scale
 * computes from the stored multipliers and not from the element's present size, so it can be
 * repeated whenever the block size changes.
 */
#include "challenges/widgets/layout/scaling.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"

namespace brinko {
namespace {

void SizeCollider(const Object& object, Vec2 size) {
  if (const auto collider = object.Get<BoxCollider2D>()) collider->size = size;
}

}  // namespace

void ChallengeRect::Scale(float blockSize, bool adjustCollider, float colliderFactor) const {
  const Vec2 size = multiplier * blockSize;
  rect->Rect().SetSize(size);
  if (adjustCollider) SizeCollider(*rect, size * colliderFactor);
}

void ChallengeText::Scale(float blockSize, float ratio, bool adjustCollider) const {
  // A block of 90 with the ratio 8 and multiplier 1 gives 11.25, rounded to 11.
  text->fontSize = RoundToInt(blockSize / ratio * multiplier);
  if (adjustCollider) SizeCollider(*text->object, text->object->Rect().Size() * 0.8f);
}

void ChallengeGridLayoutGroup::Scale(float blockSize, bool adjustColliders,
                                     float colliderFactor) const {
  // Padding is rounded to whole units, while cell size and spacing keep their fractions.
  const auto pad = [&](float share) -> float { return RoundToInt(share * blockSize); };
  layout->cellSize = cellsizeMultiplier * blockSize;
  layout->spacing = spacingMultiplier * blockSize;
  layout->padding = {pad(left), pad(right), pad(top), pad(bottom)};
  if (!adjustColliders) return;
  for (const Object* child : layout->object->ChildSpan()) {
    SizeCollider(*child, Vec2(blockSize * colliderFactor));
  }
}

void ChallengeHorizontalLayoutGroup::Scale(float blockSize) const {
  layout->spacing = spacingMultiplier * blockSize;
  // Rounds up, so a spacing of 4.5 pads the chosen sides by 5.
  const auto pad = [&](bool padded) { return padded ? std::ceil(layout->spacing) : 0.0f; };
  layout->padding = {pad(paddingLeft), pad(paddingRight), pad(paddingTop), pad(paddingBottom)};
}

}  // namespace brinko

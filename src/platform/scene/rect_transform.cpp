/*
 * Works out sizes, corners and offsets from the stored anchors, pivot, anchored position and size
 * delta, asking the parent's rectangle afresh at each call. A size therefore follows the parent's
 * without being set again, at the price of a climb through the parents for as long as anchors are
 * apart. Setters compare before they invalidate, so setting the same value again costs nothing.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/object.h"

namespace brinko {

RectTransform& RectTransform::Reshape(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) {
    ++Object::shapeRevision;
    owner.InvalidateMatrix();
  }
  return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Reshape(place.anchorMin, min);
  return Reshape(place.anchorMax, max);
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  return Reshape(place.pivot, pivot);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  return Reshape(place.sizeDelta, delta);
}

// A move leaves the size as it was, so it invalidates the matrix without raising `shapeRevision`.
RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(place.anchoredPosition, position) != position) owner.InvalidateMatrix();
  return *this;
}

Vec2 RectTransform::Size() const {
  if (place.anchorMin == place.anchorMax) return place.sizeDelta;
  // With a parent 300 wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 300 * 0.5 +
  // 20 = 170.
  return ParentRect().size * (place.anchorMax - place.anchorMin) + place.sizeDelta;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  return SetSizeDelta(size - ParentRect().size * (place.anchorMax - place.anchorMin));
}

Vec2 RectTransform::OffsetMin() const {
  return place.anchoredPosition - place.sizeDelta * place.pivot;
}

Vec2 RectTransform::OffsetMax() const {
  return OffsetMin() + place.sizeDelta;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets 10 and 50 with pivot 0.5 give delta 40 and position 30, from which `OffsetMin` finds
  // 30 - 20 = 10 again.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * place.pivot);
}

RectTransform& RectTransform::Stretch(float margin) {
  return SetAnchors(Vec2(0), Vec2(1)).SetOffsets(Vec2(margin), Vec2(-margin));
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * place.pivot, size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect local = LocalRect();
  const Vec2 min = local.min;
  const Vec2 max = local.Max();
  return {owner.ToWorld({min.x, min.y, 0}), owner.ToWorld({min.x, max.y, 0}),
          owner.ToWorld({max.x, max.y, 0}), owner.ToWorld({max.x, min.y, 0})};
}

Rect RectTransform::ParentRect() const {
  return owner.parent && owner.parent->rect ? owner.parent->rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size * glm::mix(place.anchorMin, place.anchorMax, place.pivot);
}

}  // namespace brinko

#pragma once

#include <array>

#include "platform/base/math.h"

namespace brinko {

class Object;

/// The rectangle of a UI object, placed within its parent's. The anchors are shares of the parent's
/// rectangle; the anchored position is the pivot's offset from them, and the size delta is what the
/// size adds to the span between them. The object's local x and y follow from these at once.
class RectTransform final {
 public:
  explicit RectTransform(Object& owner) : owner(owner) {}

  Vec2 AnchorMin() const { return place.anchorMin; }
  Vec2 AnchorMax() const { return place.anchorMax; }
  Vec2 Pivot() const { return place.pivot; }
  Vec2 AnchoredPosition() const { return place.anchoredPosition; }
  Vec2 SizeDelta() const { return place.sizeDelta; }

  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  RectTransform& SetPivot(Vec2 pivot);
  RectTransform& SetAnchoredPosition(Vec2 position);
  RectTransform& SetSizeDelta(Vec2 delta);

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Sets the size delta that gives this size with the present anchors.
  RectTransform& SetSize(Vec2 size);

  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  /// Fills the parent, less a margin on every side.
  RectTransform& Stretch(float margin = 0);

  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// Clockwise from the bottom left.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class Object;

  struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
  };

  Rect ParentRect() const;
  /// Where the pivot lies in the parent's space when the anchored position is zero.
  Vec2 AnchorPoint() const;
  RectTransform& Reshape(Vec2& field, Vec2 value);

  Object& owner;
  Place place;
};

}  // namespace brinko

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/scene/object.h"

namespace brinko {

enum class BodyType2D { Dynamic, Kinematic, Static };

/// Makes the 2D colliders on and below its object report contacts (see handlers.h). It moves only
/// by its transform, whatever its type.
class Body2D final : public Component {
 public:
  explicit Body2D(BodyType2D type = BodyType2D::Kinematic) : type(type) {}

  BodyType2D type;
};

/// A convex polygon grown by a radius, in the world's x and y.
struct Outline2D {
  std::array<Vec2, 4> points{};
  int count = 0;
  float radius = 0;

  Rect Extent() const;
  /// One with no points, as that of a collider scaled to nothing, overlaps nothing.
  bool Overlaps(const Outline2D& other) const;
};

/// An area that follows its object. It makes no contacts until a frame has passed since it was
/// enabled, so that a layout has put it in its place.
class Collider2D : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual Outline2D WorldOutline() const = 0;
  bool Contains(Vec2 worldPoint) const;
  /// As of the last physics step.
  bool IsTouching(const Collider2D& other) const;

  bool isTrigger = true;
  /// From the middle of the object's rectangle or sprite.
  Vec2 offset{0};

 protected:
  /// The object's rectangle, else what it draws, else a unit square; moved by `offset`.
  Rect NaturalRect() const;
};

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : size(size) {}

  Vec2 Size() const { return size ? *size : NaturalRect().size; }
  Outline2D WorldOutline() const override;

  /// In the object's own units. Without one, the box follows the object's rectangle or sprite.
  std::optional<Vec2> size;
};

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius(radius) {}

  Outline2D WorldOutline() const override;

  /// Without one, the circle fills the shorter side of the object's rectangle or sprite.
  std::optional<float> radius;
};

}  // namespace brinko

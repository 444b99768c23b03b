/*
 * Turns 2D colliders into convex outlines in world x and y and tests those for overlap. Each shape
 * takes the object's local rectangle, shifted by the offset, through the world matrix: a box
 * becomes four corners, a circle one point with a radius. Both area and point tests end in one
 * Box2D distance query.
 */
#include "platform/physics/collider_2d.h"

#include <box2d/b2_distance.h>

#include "platform/physics/drawn_bounds.h"
#include "platform/physics/presses.h"
#include "platform/physics/space_2d.h"
#include "platform/scene/rect_transform.h"

namespace brinko {
namespace {

/// Rounding leaves a gap of about this share of the shapes' size where there is none.
constexpr float kTolerance = 1e-5f;

}  // namespace

Rect Outline2D::Extent() const {
  Vec2 min = points[0];
  Vec2 max = points[0];
  for (int i = 1; i < count; ++i) {
    min = glm::min(min, points[i]);
    max = glm::max(max, points[i]);
  }
  return {min - radius, max - min + 2 * radius};
}

bool Outline2D::Overlaps(const Outline2D& other) const {
  if (count == 0 || other.count == 0) return false;
  const auto describe = [this](const Outline2D& outline, b2DistanceProxy& proxy, b2Vec2* corners) {
    for (int i = 0; i < outline.count; ++i) {
      // Both outlines are measured from this one's first corner, so that floats keep their
      // precision far from the world's origin.
      const Vec2 corner = outline.points[i] - points[0];
      corners[i].Set(corner.x, corner.y);
    }
    proxy.Set(corners, outline.count, outline.radius);
  };
  b2Vec2 ours[4];
  b2Vec2 theirs[4];
  b2DistanceInput input;
  describe(*this, input.proxyA, ours);
  describe(other, input.proxyB, theirs);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;

  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Touching counts as overlap. Two 100 by 100 boxes pass with a gap of up to about 0.0028.
  return output.distance <= kTolerance * glm::length(Extent().size + other.Extent().size);
}

void Collider2D::OnEnable() {
  World::Get<Space2D>().Add(*this);
  World::Get<Presses>();
}

void Collider2D::OnDisable() {
  World::Get<Space2D>().Remove(*this);
}

bool Collider2D::Contains(Vec2 worldPoint) const {
  return WorldOutline().Overlaps({.points = {worldPoint}, .count = 1});
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return World::Get<Space2D>().AreTouching(*this, other);
}

Rect Collider2D::NaturalRect() const {
  Rect rect;
  if (object->HasRect()) {
    rect = object->Rect().LocalRect();
  } else {
    const Bounds bounds = DrawnBounds(*object);
    rect = {Vec2(bounds.min), Vec2(bounds.Size())};
  }
  // Still in local units, so the offset turns and scales with the object.
  rect.min += offset;
  return rect;
}

Outline2D BoxCollider2D::WorldOutline() const {
  const Rect natural = NaturalRect();
  const Vec2 center = natural.Center();
  const Vec2 half = size.value_or(natural.size) * 0.5f;
  const Mat4& matrix = object->WorldMatrix();
  const Vec2 middle = matrix * Vec4(center, 0, 1);
  const Vec2 right = Vec2(matrix[0]) * half.x;
  const Vec2 up = Vec2(matrix[1]) * half.y;
  // With just one of them zero, as for a box seen edge-on, the outline is a segment that can still
  // overlap.
  if (right == Vec2(0) && up == Vec2(0)) return {};
  return {{middle - right - up, middle + right - up, middle + right + up, middle - right + up}, 4};
}

Outline2D CircleCollider2D::WorldOutline() const {
  const Rect natural = NaturalRect();
  const Mat4& matrix = object->WorldMatrix();
  // The columns' full 3D lengths keep a circle from shrinking when its object tilts. Scaled by 2
  // and 3, a radius of 2 reaches 6.
  const float scale = std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
  const float reach = radius.value_or(std::min(natural.size.x, natural.size.y) / 2) * scale;
  if (reach <= 0) return {};
  return {{Vec2(matrix * Vec4(natural.Center(), 0, 1))}, 1, reach};
}

}  // namespace brinko

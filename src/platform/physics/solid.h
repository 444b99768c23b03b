#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"

class btCollisionShape;

namespace brinko {

/// A collider's form in the world: a scaled shape around a position, turned by a rotation.
/// The shape that exact tests need is built only when one asks for it.
class Solid final {
 public:
  Solid();
  ~Solid();

  /// Cheap when nothing has changed.
  void Place(const ColliderShape& local, const Object& object);
  void Place(const ColliderShape& local, Vec3 center, Quat turn, Vec3 scale);

  /// Scaled to nothing, or without a mesh: it touches nothing.
  bool IsEmpty() const { return empty; }
  bool IsConvex() const { return form.kind != ColliderShape::Kind::Mesh; }
  Vec3 Position() const { return position; }
  Quat Rotation() const { return rotation; }
  const Bounds& WorldBounds() const { return bounds; }
  /// Whether its bounds come within `gap` of others.
  bool IsNear(const Bounds& other, float gap) const;
  /// Valid until the next `Place`.
  btCollisionShape& Shape();

  /// The ray's direction has length 1.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);

 private:
  struct Triangles;

  std::unique_ptr<btCollisionShape> BuildShape();
  std::optional<RayHit> RaycastShape(const Ray& localRay, float from, float to);

  ColliderShape form;
  std::optional<Mat4> matrix;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  Vec3 halfSize{0};
  Bounds bounds;
  bool empty = true;
  std::unique_ptr<Triangles> triangles;
  std::unique_ptr<btCollisionShape> shape;
};

}  // namespace brinko

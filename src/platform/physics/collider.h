#pragma once

#include <memory>
#include <optional>

#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace brinko {

class Rigidbody;
class Solid;

/// A collider's form in its object's own space.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Hull };

  Kind kind = Kind::Box;
  Vec3 center{0};
  /// Of the box around it.
  Vec3 size{0};
  /// Of a capsule.
  int axis = 1;
  Asset<Mesh> mesh;
  int meshVersion = 0;

  bool operator==(const ColliderShape&) const = default;
};

/// A volume that follows its object, for rays, presses and contacts (see handlers.h). Its fields
/// may be changed at any time.
class Collider : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual ColliderShape LocalShape() const = 0;
  /// The nearest live body on or above its object, or absent.
  Ref<Rigidbody> Body() const;
  Bounds WorldBounds() const;
  /// Against this collider alone. Misses when it is not live.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kEndlessRay);

  /// For the physics code: its form in the world as of now.
  Solid& Placed() const;

  /// A trigger reports what enters it and stops nothing.
  bool isTrigger = false;
  /// Moves a box, sphere or capsule from the object's origin, or from the mesh that it fits.
  Vec3 center{0};
  /// The share of speed that a bounce keeps; the larger of the two colliders' counts.
  float bounciness = 0;
  float friction = 0.6f;

 protected:
  /// What the object draws, else a unit cube; moved by `center`.
  Bounds NaturalBounds() const;

 private:
  mutable Uncopied<std::shared_ptr<Solid>> solid;
  mutable Ref<Rigidbody> body;
  mutable Uncopied<uint64_t> bodyRevision;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 size) : size(size) {}

  Vec3 Size() const { return LocalShape().size; }
  ColliderShape LocalShape() const override;

  /// Without one, the box fits the object's mesh or sprite.
  std::optional<Vec3> size;
};

/// It stays round under any scale, taking the largest.
class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius) : radius(radius) {}

  float Radius() const { return LocalShape().size.x / 2; }
  ColliderShape LocalShape() const override;

  /// Without one, the sphere spans the longest side of the object's mesh or sprite.
  std::optional<float> radius;
};

class CapsuleCollider : public Collider {
 public:
  ColliderShape LocalShape() const override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  /// 0, 1 or 2 for x, y or z.
  int axis = 1;
};

class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(Asset<Mesh> mesh) : mesh(std::move(mesh)) {}

  ColliderShape LocalShape() const override;

  /// Without one, the mesh of the object's renderer. Edits of it are followed.
  Asset<Mesh> mesh;
  /// Takes the mesh's convex hull, as a trigger or a simulated body always does.
  bool convex = false;
};

}  // namespace brinko

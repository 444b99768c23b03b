/*
 * Gives each kind of collider its local shape and places it in the world on demand. World bounds
 * and rays go through Placed, which hands the current LocalShape and object to a Solid, so changed
 * fields take effect at the next query without any notice.
 */
#include "platform/physics/collider.h"

#include "platform/physics/drawn_bounds.h"
#include "platform/physics/presses.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solid.h"
#include "platform/physics/space_3d.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {

void Collider::OnEnable() {
  World::Get<Space3D>().Add(*this);
  World::Get<Presses>();
}

void Collider::OnDisable() {
  World::Get<Space3D>().Remove(*this);
}

Ref<Rigidbody> Collider::Body() const {
  // The search up the parents is repeated only when the structure revision has changed. Whether
  // the body is live can change without that, so it is checked on every call.
  if (*bodyRevision != Object::StructureRevision()) {
    *bodyRevision = Object::StructureRevision();
    body = object->GetInParents<Rigidbody>();
  }
  return body && body->IsLive() ? body : nullptr;
}

Bounds Collider::WorldBounds() const {
  return Placed().WorldBounds();
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  // With a direction of length 1, maxDistance is measured in world units however long the caller's
  // direction is.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (!IsLive() || unit.direction == Vec3(0)) return std::nullopt;
  std::optional<RayHit> hit = Placed().Raycast(unit, maxDistance);
  if (hit) {
    hit->collider = this;
    hit->object = object;
  }
  return hit;
}

Solid& Collider::Placed() const {
  if (!*solid) *solid = std::make_shared<Solid>();
  (*solid)->Place(LocalShape(), *object);
  return **solid;
}

Bounds Collider::NaturalBounds() const {
  const Bounds bounds = DrawnBounds(*object);
  return {bounds.min + center, bounds.max + center};
}

ColliderShape BoxCollider::LocalShape() const {
  if (size) return {ColliderShape::Kind::Box, center, *size};
  // These bounds have already been moved by center, so it must not be added again.
  const Bounds bounds = NaturalBounds();
  return {ColliderShape::Kind::Box, bounds.Center(), bounds.Size()};
}

ColliderShape SphereCollider::LocalShape() const {
  if (radius) return {ColliderShape::Kind::Sphere, center, Vec3(2 * *radius)};
  const Bounds bounds = NaturalBounds();
  const Vec3 sides = bounds.Size();
  return {ColliderShape::Kind::Sphere, bounds.Center(),
          Vec3(std::max({sides.x, sides.y, sides.z}))};
}

ColliderShape CapsuleCollider::LocalShape() const {
  ColliderShape shape{ColliderShape::Kind::Capsule, center, Vec3(2 * radius),
                      std::clamp(axis, 0, 2)};
  // Radius 0.5, height 2 and axis 1 give a size of (1, 2, 1). The axis is clamped above because it
  // is used as an index here.
  shape.size[shape.axis] = height;
  return shape;
}

ColliderShape MeshCollider::LocalShape() const {
  const auto* renderer = mesh ? nullptr : object->As<MeshRenderer>();
  const Asset<Mesh>& used = renderer ? renderer->mesh : mesh;
  if (!used || used->Data().triangles.empty()) return {};

  const Ref<Rigidbody> mover = Body();
  // A body moved by the simulation needs a convex form, since Bullet's triangle meshes are meant
  // for things that do not move dynamically.
  const bool hull = convex || isTrigger || (mover && !mover->isKinematic);
  // The version takes part in comparing shapes, so an edit inside the same mesh asset still makes
  // the shape differ from the earlier one.
  return {.kind = hull ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh,
          .center = used->GetBounds().Center(),
          .size = used->GetBounds().Size(),
          .mesh = used,
          .meshVersion = used->Version()};
}

}  // namespace brinko

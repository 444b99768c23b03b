/*
 * Answers spatial queries by walking the members of Space3D or Space2D one by one, with the layer
 * mask tested before the costlier shape test. Rays and points are put to the colliders themselves,
 * while sphere overlap and penetration go through the Dynamics of Space3D with solids made for
 * that one call.
 */
#include "platform/physics/physics.h"

#include "platform/physics/solid.h"
#include "platform/physics/space_2d.h"
#include "platform/physics/space_3d.h"

namespace brinko::Physics {
namespace {

bool IsOn(const Component& collider, uint32_t layerMask) {
  // The shift binds tighter than the mask: layer 2 reads bit 2, which kRaycastLayers clears.
  // Layers must stay within 0 to 31, since a wider shift is undefined.
  return (layerMask >> collider.object->layer & 1) != 0;
}

void Pose(Solid& solid, const Collider& collider, Vec3 position, Quat rotation) {
  const ColliderShape shape = collider.LocalShape();
  const Vec3 scale = collider.object->WorldScale();
  // The shape's center is scaled before it is rotated. A center of (0, 1, 0) at scale 2, unrotated
  // at (5, 0, 0), lands at (5, 2, 0).
  solid.Place(shape, position + rotation * (shape.center * scale), rotation, scale);
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<RayHit> hits;
  for (const Space3D::Member& member : World::Get<Space3D>().Members()) {
    if (!IsOn(*member.collider, layerMask)) continue;
    if (const auto hit = member.collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // Being stable, the sort leaves hits at equal distances in member order.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
  Solid sphere;
  // The size is a diameter, hence twice the radius.
  sphere.Place({.kind = ColliderShape::Kind::Sphere, .size = Vec3(2 * radius)}, center, kNoRotation,
               Vec3(1));
  Space3D& space = World::Get<Space3D>();
  std::vector<Ref<Collider>> found;
  for (const Space3D::Member& member : space.Members()) {
    Collider& collider = *member.collider;
    if (IsOn(collider, layerMask) && space.GetDynamics().Test(sphere, collider.Placed(), false)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA,
                                              const Collider& b, Vec3 positionB, Quat rotationB) {
  Solid first;
  Solid second;
  Pose(first, a, positionA, rotationA);
  Pose(second, b, positionB, rotationB);
  // Test asks only its first solid whether it is empty, so both are checked here.
  if (first.IsEmpty() || second.IsEmpty()) return std::nullopt;
  const std::optional<Touch3D> touch =
      World::Get<Space3D>().GetDynamics().Test(first, second, false);
  // Written as a negation, the depth check also turns away NaN. A normal of almost no length gives
  // no direction to normalize.
  if (!touch || !(touch->depth > 0) || glm::length(touch->normal) < 1e-6f) return std::nullopt;
  // The normal points from the second solid to the first, which is the way `a` has to move.
  return Penetration{Normalized(touch->normal), touch->depth};
}

std::vector<Ref<Collider2D>> OverlapPoint2D(Vec2 point, uint32_t layerMask) {
  std::vector<Ref<Collider2D>> found;
  for (const Space2D::Member& member : World::Get<Space2D>().Members()) {
    Collider2D& collider = *member.collider;
    if (IsOn(collider, layerMask) && collider.Contains(point)) found.emplace_back(collider);
  }
  std::ranges::stable_sort(found, {}, [](const auto& each) { return each->object->Position().z; });
  return found;
}

Vec3 Gravity() {
  return World::Get<Space3D>().gravity;
}

}  // namespace brinko::Physics

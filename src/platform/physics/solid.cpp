/*
 * Keeps a collider's scaled form, place and bounds, and answers ray and shape tests with them.
 * `Place` must come first: it sets the half size and bounds that the others read, and drops the
 * Bullet shape when form or scale changes, so that `Shape` builds it again on demand. A raycast
 * turns the ray into the solid's own frame and crosses its box, then settles boxes and spheres by
 * arithmetic and leaves the other kinds to Bullet.
 */
#include "platform/physics/solid.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/near_pairs.h"

namespace brinko {
namespace {

using Kind = ColliderShape::Kind;

/// Flat things, such as a quad or a box whose depth is scaled to 0, keep this much thickness.
constexpr float kThinnest = 1e-4f;
/// Turning an object changes its measured scale by rounding; that must not rebuild the shape.
constexpr float kScaleTolerance = 1e-4f;
constexpr float kRaycastHalfSize = 10;

float Largest(Vec3 vector) {
  return std::max({vector.x, vector.y, vector.z});
}

// A sphere takes the largest half extent on every axis, and a capsule the larger of its two side
// extents as radius. A capsule's long half is never less than that radius, so a squashed one
// becomes a sphere: half extents (1, 0.5, 1) along y give (1, 1, 1).
Vec3 ScaledHalfSize(const ColliderShape& form, Vec3 scale) {
  const Vec3 half = glm::abs(form.size * scale) * 0.5f;
  if (form.kind == Kind::Sphere) return Vec3(Largest(half));
  if (form.kind != Kind::Capsule) return half;
  Vec3 capsule(std::max(half[(form.axis + 1) % 3], half[(form.axis + 2) % 3]));
  capsule[form.axis] = Largest(half);
  return capsule;
}

/// Where a ray is inside a box around the origin.
struct Crossing {
  float enter = -kEndlessRay;
  float leave = kEndlessRay;
  Vec3 normal{0};
};

// Narrows the ray to the stretch inside all three pairs of faces, and keeps the normal of the face
// entered last. For half sizes of 1, a ray from (0, 0, -5) along +z enters at 4 and leaves at 6.
std::optional<Crossing> CrossBox(const Ray& ray, Vec3 half) {
  Crossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    const float pace = ray.direction[axis];
    if (pace == 0) {
      if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = pace > 0 ? -1 : 1;
    const float enter = (side * half[axis] - ray.origin[axis]) / pace;
    crossing.leave = std::min(crossing.leave, (-side * half[axis] - ray.origin[axis]) / pace);
    if (enter <= crossing.enter) continue;
    crossing.enter = enter;
    crossing.normal = Vec3(0);
    crossing.normal[axis] = side;
  }
  if (!(crossing.enter <= crossing.leave) || crossing.leave < 0) return std::nullopt;
  return crossing;
}

// Relies on a direction of length 1. With radius 1 and origin (0, 0, -5) along +z, `closest` is 5,
// `chord` is 1 and the hit is at 4. An origin inside gives a negative distance, which `Raycast`
// drops.
std::optional<RayHit> HitSphere(const Ray& ray, float radius) {
  const float closest = -glm::dot(ray.origin, ray.direction);
  const Vec3 miss = ray.At(closest);
  const float chord = radius * radius - glm::dot(miss, miss);
  if (chord < 0) return std::nullopt;
  const float distance = closest - std::sqrt(chord);
  return RayHit{.normal = ray.At(distance) / radius, .distance = distance};
}

}  // namespace

/// A mesh at its own scale, around its middle.
struct Solid::Triangles {
  explicit Triangles(const ColliderShape& form) {
    const MeshData& data = form.mesh->Data();
    const auto corner = [&](size_t index) {
      return ToBullet(At(data.vertices, data.triangles[index]) - form.center);
    };
    for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
      list.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    tree = std::make_unique<btBvhTriangleMeshShape>(&list, true);
  }

  // Bullet's tree keeps a pointer to this list, so the list is declared first and destroyed last.
  btTriangleMesh list;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

Solid::Solid() = default;
Solid::~Solid() = default;

void Solid::Place(const ColliderShape& local, const Object& object) {
  if (matrix == object.WorldMatrix() && local == form) return;
  Place(local, object.ToWorld(local.center), object.Rotation(), object.WorldScale());
  matrix = object.WorldMatrix();
}

void Solid::Place(const ColliderShape& local, Vec3 center, Quat turn, Vec3 newScale) {
  // Measured against the scale last built with, not the last one seen, so small drifts cannot add
  // up unnoticed.
  const bool rescaled =
      Largest(glm::abs(newScale - scale)) > kScaleTolerance * Largest(glm::abs(scale));
  if (rescaled || local != form) {
    // The shape goes before the triangles, as a mesh's scaled shape points to their tree. The
    // triangles hold no scale and outlive a mere rescale.
    shape.reset();
    if (local != form) triangles.reset();
    form = local;
    scale = newScale;
    halfSize = ScaledHalfSize(form, scale);
    // Judged before the clamp below, after which no solid would measure 0.
    empty = !(Largest(halfSize) > 0);
    halfSize = glm::max(halfSize, Vec3(kThinnest));
  }
  position = center;
  rotation = turn;
  bounds =
      form.kind == Kind::Sphere
          ? Bounds{position - halfSize, position + halfSize}
          : Bounds{-halfSize, halfSize}.Transformed(ComposeMatrix(position, rotation, Vec3(1)));
}

bool Solid::IsNear(const Bounds& other, float gap) const {
  return !empty && ComesNear(bounds, other, gap);
}

btCollisionShape& Solid::Shape() {
  if (!shape) shape = BuildShape();
  return *shape;
}

std::unique_ptr<btCollisionShape> Solid::BuildShape() {
  switch (form.kind) {
    case Kind::Box:
      return std::make_unique<btBoxShape>(ToBullet(halfSize));
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(halfSize.x);
    case Kind::Capsule: {
      const float radius = halfSize[(form.axis + 1) % 3];
      // Bullet counts a capsule's height without its caps: half sizes (0.5, 1, 0.5) along y give
      // radius 0.5 and trunk 1.
      const float trunk = 2 * (halfSize[form.axis] - radius);
      if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, trunk);
      if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, trunk);
      return std::make_unique<btCapsuleShape>(radius, trunk);
    }
    case Kind::Hull: {
      auto hull = std::make_unique<btConvexHullShape>();
      for (const Vec3& vertex : form.mesh->Data().vertices) {
        // `false` puts off the bounds until all points are in; `recalcLocalAabb` then works them
        // out once, with the margin already set.
        hull->addPoint(ToBullet((vertex - form.center) * scale), false);
      }
      hull->optimizeConvexHull();
      hull->setMargin(Largest(halfSize) * 0.01f);
      hull->recalcLocalAabb();
      return hull;
    }
    case Kind::Mesh:
      break;
  }
  if (!triangles) triangles = std::make_unique<Triangles>(form);
  // Bullet divides by a mesh's scale, so an axis of 0 gets a tiny one: (2, 0, 3) becomes (2,
  // 0.0001, 3).
  const Vec3 invertible = glm::mix(scale, Vec3(kThinnest), glm::equal(scale, Vec3(0)));
  return std::make_unique<btScaledBvhTriangleMeshShape>(triangles->tree.get(),
                                                        ToBullet(invertible));
}

std::optional<RayHit> Solid::Raycast(const Ray& ray, float maxDistance) {
  if (empty) return std::nullopt;
  const Quat back = glm::conjugate(rotation);
  const Ray local{back * (ray.origin - position), back * ray.direction};
  const std::optional<Crossing> crossing = CrossBox(local, halfSize);
  if (!crossing || crossing->enter > maxDistance) return std::nullopt;

  std::optional<RayHit> hit;
  if (form.kind == Kind::Box) {
    hit = RayHit{.normal = crossing->normal, .distance = crossing->enter};
  } else if (form.kind == Kind::Sphere) {
    hit = HitSphere(local, halfSize.x);
  } else {
    // The tested stretch starts before the box and ends beyond it, so that a surface flush with a
    // face does not fall on its very ends. It never starts behind the ray's origin.
    const float lead = Largest(halfSize) * 0.1f;
    hit = RaycastShape(local, std::max(0.0f, crossing->enter - lead), crossing->leave + lead);
  }
  if (!hit || hit->distance < 0 || hit->distance > maxDistance) return std::nullopt;
  hit->point = ray.At(hit->distance);
  hit->normal = rotation * hit->normal;
  return hit;
}

std::optional<RayHit> Solid::RaycastShape(const Ray& localRay, float from, float to) {
  // Bullet closes in on a convex surface to a fixed tolerance, so it is given one of a fixed size.
  const float zoom = IsConvex() ? kRaycastHalfSize / Largest(halfSize) : 1;
  std::optional<btUniformScalingShape> zoomed;
  btCollisionShape* tested = &Shape();
  // With a largest half size of 0.5 the zoom is 20, for the shape and the ray's ends alike, so the
  // hit fraction needs no scaling back.
  if (IsConvex()) tested = &zoomed.emplace(static_cast<btConvexShape*>(tested), zoom);

  const btTransform start = ToBullet(localRay.At(from) * zoom, kNoRotation);
  const btTransform end = ToBullet(localRay.At(to) * zoom, kNoRotation);
  btCollisionObject target;
  target.setCollisionShape(tested);
  btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::rayTestSingle(start, end, &target, tested, btTransform::getIdentity(), result);
  if (!result.hasHit()) return std::nullopt;
  return RayHit{.normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                .distance = Lerp(from, to, result.m_closestHitFraction)};
}

}  // namespace brinko

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace brinko {

class Collider;
class Collider2D;
class Object;

inline constexpr int kIgnoreRaycastLayer = 2;
/// A mask has bit n set for layer n.
inline constexpr uint32_t kRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

struct RayHit {
  Ref<Collider> collider;
  /// The collider's.
  Ref<Object> object;
  Vec3 point{0};
  Vec3 normal = kUp;
  float distance = 0;
};

/// Queries find the live colliders, triggers included, where their objects are at this moment.
/// A ray misses a box, sphere, capsule or convex mesh inside which it starts.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kEndlessRay,
                              uint32_t layerMask = kRaycastLayers);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kEndlessRay,
                               uint32_t layerMask = kRaycastLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = ~0u);

/// The shortest move that takes one collider out of another.
struct Penetration {
  /// Of length 1.
  Vec3 direction{0};
  float distance = 0;
};
/// Whether `a`, placed at a world position and rotation, overlaps `b`, placed likewise, each with
/// its object's scale; and if so, how `a` is to move to separate them. Either may be disabled or a
/// trigger. Absent when they only touch or are apart, and for two concave meshes.
std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA,
                                              const Collider& b, Vec3 positionB, Quat rotationB);

/// The 2D colliders at a world x and y (screen pixels for an overlay canvas), lowest z first.
std::vector<Ref<Collider2D>> OverlapPoint2D(Vec2 point, uint32_t layerMask = kRaycastLayers);

/// The object that a press at a screen point would reach, or absent.
Ref<Object> PressTargetAt(Vec2 screenPoint);

/// (0, -9.81, 0).
Vec3 Gravity();

}  // namespace Physics

}  // namespace brinko

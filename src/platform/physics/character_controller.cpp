/*
 * Moves a capsule in short strides, and after each one pushes it out of the solid colliders it
 * overlaps. SimpleMove adds gravity on top of Move, and LeaveObstacles sets the grounded flag that
 * the next SimpleMove reads.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/solid.h"
#include "platform/physics/space_3d.h"

namespace brinko {
namespace {

constexpr int kMaxStrides = 64;

}  // namespace

void CharacterController::Move(Vec3 motion) {
  if (!IsLive()) return;
  // Strides of half the radius cannot pass through a thin wall.
  const Vec3 sides = WorldBounds().Size();
  const float stride = std::max(std::min({sides.x, sides.y, sides.z}) / 4, 1e-4f);
  // A capsule 1 wide has strides of 0.25, so a motion of 1 takes four. At least one is made, so
  // even a zero motion refreshes grounded; beyond 64 the strides grow longer instead.
  const int strides = std::clamp(CeilToInt(glm::length(motion) / stride), 1, kMaxStrides);
  for (int i = 0; i < strides; ++i) {
    grounded = false;
    object->Translate(motion / static_cast<float>(strides), Space::World);
    LeaveObstacles();
  }
}

bool CharacterController::SimpleMove(Vec3 velocity, float seconds) {
  fallVelocity = (grounded ? 0 : fallVelocity) + Physics::Gravity().y * seconds;
  Move(Vec3(velocity.x, fallVelocity, velocity.z) * seconds);
  return grounded;
}

void CharacterController::LeaveObstacles() {
  Space3D& space = World::Get<Space3D>();
  const float leastFloorNormal = std::cos(slopeLimit * kDegToRad);
  for (const Space3D::Member& member : space.Members()) {
    const Collider& other = *member.collider;
    if (other.isTrigger || other.object->IsWithin(*object)) continue;
    const std::optional<Touch3D> touch = space.GetDynamics().Test(Placed(), other.Placed(), false);
    if (!touch) continue;

    // A floor lifts straight up, so that standing on a slope does not slide.
    const bool floor = touch->normal.y > 0 && touch->normal.y >= leastFloorNormal;
    // Leaving by depth along the normal takes depth / normal.y straight up: a depth of 0.1 with
    // normal.y at 0.8 lifts by 0.125.
    const Vec3 way = floor ? kUp / touch->normal.y : touch->normal;
    object->Translate(way * touch->depth, Space::World);
    grounded |= floor;
  }
}

}  // namespace brinko

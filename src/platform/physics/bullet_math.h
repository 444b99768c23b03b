/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/base/math.h"

// For this folder's source files only.
namespace brinko {

inline btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

// Bullet's quaternion is built from x, y, z, w, while Quat takes w first; mixing up the orders
// would still compile.
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace brinko

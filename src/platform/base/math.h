#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
namespace brinko {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  /// Where a point lies: (0, 0) at `min` and (1, 1) at the far corner.
  Vec2 ShareOf(Vec2 point) const { return (point - min) / size; }
  /// The point at a share of the way across, as `ShareOf` gives it.
  Vec2 At(Vec2 share) const { return min + share * size; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}
/// Rounds half to even.
inline int RoundToInt(float value) {
  return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
  return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
  return static_cast<int>(std::ceil(value));
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
float InverseLerp(float from, float to, float value);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

/// These land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Anticlockwise from `from` to `to`, in -180..180.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`. Copes with a zero `forward`, and with one parallel to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace brinko

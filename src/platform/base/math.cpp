/*
 * Computes vector, box, angle and rotation arithmetic on the values passed in, with no shared
 * state. Normalized returns exact zero for a vector too short to have a direction, and the
 * rotation builders compare against that zero to choose a fallback. ToEuler has to mirror the
 * order in which FromEuler multiplies.
 */
#include "platform/base/math.h"

namespace brinko {
namespace {

constexpr float kTiny = 1e-6f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
  const float distance = glm::length(to - from);
  // Without the zero test, a negative maxStep at the target would divide by zero and give NaN.
  if (distance == 0 || distance <= maxStep) return to;
  return from + (to - from) * (maxStep / distance);
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kUp));
}

float WrapDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Rounding noise just below zero must not read back as 360.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
  return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y &&
         other.min.y < Max().y;
}

bool Bounds::Contains(Vec3 point) const {
  return glm::clamp(point, min, max) == point;
}

void Bounds::Include(Vec3 point) {
  // A default Bounds is the point at the origin, so growing one keeps the origin inside.
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  Include(other.min);
  Include(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  // Adding the absolute columns encloses the turned box: a half size of 1 turned 45 degrees about
  // y reaches 0.707 + 0.707 = 1.414 along x. The matrix must be affine, since w is dropped.
  const Vec3 reach = glm::abs(Vec3(matrix[0]) * half.x) + glm::abs(Vec3(matrix[1]) * half.y) +
                     glm::abs(Vec3(matrix[2]) * half.z);
  return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down wraps negatives upwards: -30 in 360 gives -30 + 360 = 330. A tiny negative can
  // round to `length` itself.
  return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return StepTowards(from, to, maxStep);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return StepTowards(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return StepTowards(from, to, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 Normalized(Vec2 vector) {
  return UnitOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
  return UnitOrZero(vector);
}

float Angle(Vec3 a, Vec3 b) {
  // Needs no unit vectors, and keeps its precision near 0 and 180, where acos loses it.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are one rotation; abs picks the shorter turn, at most 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  // `level` is never negative, so x stays within 90 degrees of the horizon: (100, 0, 0) reads back
  // as about (80, 180, 180), the same rotation.
  const float x = WrapDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, y and z turn about one axis: y takes all of it.
  if (level < 1e-5) return {x, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {x, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  // `up` is only a hint: the final y axis is rebuilt from z and x.
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Parallel and opposite vectors both have a zero cross product; for opposite ones the
  // perpendicular carries the half turn.
  return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies scale before rotation; translation comes last.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace brinko

/*
 * Builds tweens for an object's position, rotation, scale and rect by pairing something that reads
 * a start value with something that writes each new one. World and local variants share the same
 * helpers and differ only in the Property they pass. Start values are read in the begin step, once
 * any delay is over, while spline paths are worked out as soon as the tween is made.
 */
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"

namespace brinko {
namespace {

/// One vector of an object's transform.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
// The Euler pairs go through Turn and not Change: a plain change from 350 to 10 would swing 340
// degrees back instead of 20 on.
constexpr Property kEuler{&Object::Euler, &Object::SetEuler};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

Tween Change(Ref<Object> object, Property property, Vec3 to, float seconds) {
  // The lambdas run long after this returns, so they capture the object, property and target by
  // value.
  return Tween::To(
      object, [=] { return (*object.*property.get)(); }, to, seconds,
      [=](Vec3 value) { (*object.*property.set)(value); });
}

Tween ChangeAxis(Ref<Object> object, Property property, int axis, float to, float seconds) {
  return Tween::To(
      object, [=] { return (*object.*property.get)()[axis]; }, to, seconds,
      [=](float value) {
        // The whole vector is read afresh for each write, so tweens on different axes of one
        // property can run together. Writing back a vector kept from the start would undo the
        // other's progress.
        Vec3 vector = (*object.*property.get)();
        vector[axis] = value;
        (*object.*property.set)(vector);
      });
}

/// The angle equal to `from` at which a turn to `to` should start.
float StartingAngle(float from, float to) {
  // Shifts the start by whole turns so that the tween can end on exactly the angle asked for. From
  // 350 to 10, nearZero is -10 and the turn is 20 degrees. From 90 to 300 the gap of 210 is too
  // wide, so it starts at 300 + 150 = 450 and turns back 150. From 90 to 360 it starts at 90 and
  // turns the full 270.
  const float nearZero = DeltaAngle(0, from);
  if (std::abs(to) >= 360 || std::abs(to - nearZero) <= 180) return nearZero;
  return to - DeltaAngle(from, to);
}

Tween Turn(Ref<Object> object, Property property, Vec3 to, float seconds) {
  const auto start = [=] {
    const Vec3 from = (*object.*property.get)();
    return Vec3(StartingAngle(from.x, to.x), StartingAngle(from.y, to.y),
                StartingAngle(from.z, to.z));
  };
  return Tween::To(object, start, to, seconds, [=](Vec3 value) { (*object.*property.set)(value); });
}

/// A Catmull-Rom curve through the points, as short straight pieces.
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points) {
  constexpr int kPieces = 16;
  // Repeats the end points, so that the first and last stretches have the outer neighbours the
  // formula needs.
  const auto at = [&](int index) { return At(points, std::clamp(index, 0, Count(points) - 1)); };
  std::vector<Vec3> samples{At(points, 0)};
  for (int index = 0; index + 1 < Count(points); ++index) {
    const Vec3 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    // Starts at 1 because the stretch's first point is already the last sample. At t = 1 the
    // formula comes to c, so the curve passes through each point; three points give 1 + 2 * 16 =
    // 33 samples.
    for (int piece = 1; piece <= kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      const Vec3 bend = 2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a);
      samples.push_back(b + 0.5f * t * (c - a + t * bend));
    }
  }
  return samples;
}

Tween Follow(Ref<Object> object, Property property, const std::vector<Vec3>& points,
             float seconds) {
  // The object's own place is never read: the path begins at the first point, wherever the object
  // is.
  const std::vector<Vec3> samples = SampleCurve(points);
  // Holds the path length up to the sample of the same index. Tweening this length, not an index,
  // keeps the speed even when points are unevenly spaced.
  std::vector<float> distances{0};
  for (size_t index = 1; index < samples.size(); ++index) {
    distances.push_back(distances.back() + glm::distance(samples[index - 1], samples[index]));
  }
  return Tween::Value(object, 0.0f, distances.back(), seconds, [=](float distance) {
    // Finds the first sample at or past the distance. With distances 0, 3, 5 and distance 4, to is
    // 2, from is 1 and share is one half. The limits below keep both indices in range at either
    // end of the path.
    const long next = std::ranges::lower_bound(distances, distance) - distances.begin();
    const long to = std::min<long>(next, Count(samples) - 1);
    const long from = std::max<long>(to - 1, 0);
    const float share = InverseLerp(distances[from], distances[to], distance);
    (*object.*property.set)(Lerp(samples[from], samples[to], share));
  });
}

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
  return Change(object, kPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<Object> object, Vec3 to, float seconds) {
  return Change(object, kLocalPosition, to, seconds);
}

Tween Tween::MoveAnchored(Ref<Object> object, Vec2 to, float seconds) {
  return To(
      object, [=] { return object->Rect().AnchoredPosition(); }, to, seconds,
      [=](Vec2 value) { object->Rect().SetAnchoredPosition(value); });
}

Tween Tween::MoveAxis(Ref<Object> object, int axis, float to, float seconds) {
  return ChangeAxis(object, kPosition, axis, to, seconds);
}

Tween Tween::MoveLocalAxis(Ref<Object> object, int axis, float to, float seconds) {
  return ChangeAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Tween::ScaleAxis(Ref<Object> object, int axis, float to, float seconds) {
  return ChangeAxis(object, kScale, axis, to, seconds);
}

Tween Tween::Spline(Ref<Object> object, std::vector<Vec3> points, float seconds) {
  return Follow(object, kPosition, points, seconds);
}

Tween Tween::SplineLocal(Ref<Object> object, std::vector<Vec3> points, float seconds) {
  return Follow(object, kLocalPosition, points, seconds);
}

Tween Tween::Rotate(Ref<Object> object, Vec3 to, float seconds) {
  return Turn(object, kEuler, to, seconds);
}

Tween Tween::RotateLocal(Ref<Object> object, Vec3 to, float seconds) {
  return Turn(object, kLocalEuler, to, seconds);
}

Tween Tween::Spin(Ref<Object> object, Vec3 axis, float degrees, float seconds) {
  // Turns by a growing angle from the starting rotation instead of blending two rotations, which
  // would lose full turns: at 720 degrees, t = 0.5 is one whole turn. Multiplying on the right
  // keeps the axis the object's own.
  return Drive(object, seconds, [=]() -> Apply {
    return [=, from = object->LocalRotation()](float t) {
      object->SetLocalRotation(from * AngleAxis(degrees * t, axis));
    };
  });
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
  return Change(object, kScale, to, seconds);
}

Tween Tween::Resize(Ref<Object> object, Vec2 sizeDelta, float seconds) {
  return To(
      object, [=] { return object->Rect().SizeDelta(); }, sizeDelta, seconds,
      [=](Vec2 value) { object->Rect().SetSizeDelta(value); });
}

Tween Tween::Timer(Ref<Object> object, float seconds) {
  return Value(object, 0.0f, 1.0f, seconds, [](float) {});
}

}  // namespace brinko

/*
 * Stores keyframes as tracks and computes a track's value at a given time. The typed methods widen
 * their keys to four numbers through MakeTrack and pass the track to Add, which stretches the clip
 * to the last key. Sample searches the keys by halving, so they must be in order of time.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace brinko {
namespace {

Vec4 Widen(Vec3 value) {
  return {value, 0};
}
Vec4 Widen(Vec2 value) {
  return {value, 0, 0};
}
// Unused numbers are zero, so one key type serves all properties. A bool key comes through here as
// 0 or 1.
Vec4 Widen(float value) {
  return {value, 0, 0, 0};
}

template <class T>
AnimationTrack MakeTrack(std::string path, AnimatedProperty property,
                         const std::vector<Keyframe<T>>& keys) {
  AnimationTrack track{.path = std::move(path), .property = property};
  for (const Keyframe<T>& key : keys)
    track.keys.push_back({key.time, Widen(key.value)});
  return track;
}

/// The harmonic mean of the slopes on both sides, which is what keeps the curve from overshooting.
Vec4 Tangent(const std::vector<Keyframe<Vec4>>& keys, size_t index) {
  Vec4 tangent(0);
  // The first and the last key have a slope on one side only and stay flat, which eases the curve
  // at both ends.
  if (index == 0 || index + 1 == keys.size()) return tangent;
  const auto slope = [&](size_t from) {
    const float span = keys[from + 1].time - keys[from].time;
    // Two keys at the same time would divide by zero, so they count as flat.
    return span > 0 ? (keys[from + 1].value - keys[from].value) / span : Vec4(0);
  };
  const Vec4 before = slope(index - 1);
  const Vec4 after = slope(index);
  for (int axis = 0; axis < 4; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of opposite sign, or a flat side, leave zero, so the curve rests at a turn. Slopes 1
    // and 3 give 2 * 3 / 4 = 1.5, less than their plain mean of 2.
    if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return tangent;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key later than the time. The key before it is at or before the time, so the
  // span below is always above zero.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec4>::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const size_t index = after - keys.begin() - 1;
  const Vec4 from = keys[index].value;
  const Vec4 to = after->value;
  if (interpolation == Interpolation::Step) return from;

  const float span = after->time - keys[index].time;
  const float t = (time - keys[index].time) / span;
  if (quaternions) {
    // Keys hold x, y, z, w, but Quat is built with w first.
    const Quat turn = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
    return {turn.x, turn.y, turn.z, turn.w};
  }
  if (interpolation == Interpolation::Linear) return Lerp(from, to, t);
  // A cubic Hermite curve, written as an eased blend plus a bulge that vanishes at both keys. With
  // flat tangents only the easing is left: t = 0.25 gives 0.15625 of the way.
  const Vec4 bulge = Tangent(keys, index) * (1 - t) - Tangent(keys, index + 1) * t;
  return Lerp(from, to, t * t * (3 - 2 * t)) + bulge * (span * t * (1 - t));
}

AnimationTrack& AnimationTrack::Relative() {
  relative = true;
  return *this;
}

AnimationTrack& AnimationTrack::With(Interpolation kind) {
  interpolation = kind;
  return *this;
}

AnimationTrack& AnimationClip::Add(AnimationTrack track) {
  // Only the last key is looked at, which again relies on their order. A track without keys is
  // kept but adds no length.
  if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  return tracks.emplace_back(std::move(track));
}

AnimationTrack& AnimationClip::Position(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
  return Add(MakeTrack(std::move(path), AnimatedProperty::Position, keys));
}

AnimationTrack& AnimationClip::Rotation(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
  return Add(MakeTrack(std::move(path), AnimatedProperty::Rotation, keys));
}

AnimationTrack& AnimationClip::Scale(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
  return Add(MakeTrack(std::move(path), AnimatedProperty::Scale, keys));
}

AnimationTrack& AnimationClip::AnchoredPosition(std::string path,
                                                const std::vector<Keyframe<Vec2>>& keys) {
  return Add(MakeTrack(std::move(path), AnimatedProperty::AnchoredPosition, keys));
}

AnimationTrack& AnimationClip::Active(std::string path, const std::vector<Keyframe<bool>>& keys) {
  // On and off have nothing in between, so each key holds until the next.
  return Add(MakeTrack(std::move(path), AnimatedProperty::Active, keys)).With(Interpolation::Step);
}

AnimationTrack& AnimationClip::Value(std::string path, AnimatedValue value,
                                     const std::vector<Keyframe<float>>& keys) {
  AnimationTrack& track = Add(MakeTrack(std::move(path), AnimatedProperty::Custom, keys));
  track.custom = value;
  return track;
}

void AnimationClip::AddEvent(float time, std::string eventName) {
  length = std::max(length, time);
  // Keeps the events sorted by time, with those of equal time in the order they were added.
  const auto place = std::ranges::upper_bound(events, time, {}, &AnimationEvent::time);
  events.insert(place, {time, std::move(eventName)});
}

}  // namespace brinko

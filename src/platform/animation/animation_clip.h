#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

class Object;

enum class AnimatedProperty { Position, Rotation, Scale, AnchoredPosition, Active, Custom };

enum class Interpolation {
  Step,
  Linear,
  /// Flows through the keys without overshooting them, and eases at both ends and at every turn.
  Smooth,
};

/// How a clip reaches a number that this layer does not know: a blend weight, an alpha.
struct AnimatedValue {
  float (*get)(Object&) = nullptr;
  void (*set)(Object&, float) = nullptr;

  bool operator==(const AnimatedValue&) const = default;
};

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

/// The keys of one property of one object.
struct AnimationTrack {
  /// From the animator's object, with slashes; empty for that object itself.
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  /// In order of time.
  std::vector<Keyframe<Vec4>> keys;
  Interpolation interpolation = Interpolation::Smooth;
  /// Rotation keys are Euler angles, unless this says that they are quaternions (x, y, z, w).
  bool quaternions = false;
  /// Moves, turns or scales from where the object was when the track took hold of it.
  bool relative = false;
  AnimatedValue custom;

  /// Holds the first and the last key outside their times.
  Vec4 Sample(float time) const;

  AnimationTrack& Relative();
  AnimationTrack& With(Interpolation kind);
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

/// Keyframes over the objects below an animator, in seconds:
///
///     auto pop = MakeAsset<AnimationClip>("pop");
///     pop->Scale("", {{0, Vec3(0)}, {0.2f, Vec3(1.2f)}, {0.3f, Vec3(1)}}).Relative();
class AnimationClip final {
 public:
  explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

  /// Each of these lengthens the clip to its last key. The result is valid until the next is added.
  AnimationTrack& Add(AnimationTrack track);
  AnimationTrack& Position(std::string path, const std::vector<Keyframe<Vec3>>& keys);
  /// Euler angles; 720 degrees is two turns.
  AnimationTrack& Rotation(std::string path, const std::vector<Keyframe<Vec3>>& keys);
  AnimationTrack& Scale(std::string path, const std::vector<Keyframe<Vec3>>& keys);
  AnimationTrack& AnchoredPosition(std::string path, const std::vector<Keyframe<Vec2>>& keys);
  AnimationTrack& Active(std::string path, const std::vector<Keyframe<bool>>& keys);
  AnimationTrack& Value(std::string path, AnimatedValue value,
                        const std::vector<Keyframe<float>>& keys);
  /// Heard through `Animator::clipEvent`.
  void AddEvent(float time, std::string eventName);

  std::string name;
  bool loop = false;
  float length = 0;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace brinko

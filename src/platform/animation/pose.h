#pragma once

#include <map>

#include "platform/animation/animator_controller.h"
#include "platform/scene/ref.h"

namespace brinko {

/// The properties that a controller's clips move below one object. A property that no playing clip
/// moves goes back to where it was found, and is then left to others.
class Pose final {
 public:
  Pose() = default;
  /// Tracks whose path leads nowhere are ignored.
  Pose(Object& root, const AnimatorController& controller);

  /// Adds a share of a clip to the layer being mixed.
  void Mix(const AnimationClip& clip, float time, float weight);
  /// Lays what was mixed over the earlier layers.
  void EndLayer();
  /// Writes the layers to the objects.
  void Apply();
  /// What the objects show now of each property, and those values written back.
  std::vector<Vec4> Shown() const;
  void Show(const std::vector<Vec4>& values) const;

 private:
  struct Channel {
    Vec4 Read() const;
    void Write(Vec4 written) const;
    Vec4 Resolve(const AnimationTrack& track, float time) const;
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;

    Ref<Object> target;
    AnimatedProperty property;
    AnimatedValue custom;
    Vec4 rest{0};
    Vec4 value{0};
    Vec4 mixed{0};
    float weight = 0;
    /// In this frame, and in the last.
    bool driven = false;
    bool held = false;
  };

  int ChannelFor(Object& root, const AnimationTrack& track);

  std::vector<Channel> channels;
  /// For each clip, the channel of each of its tracks, or -1.
  std::map<const AnimationClip*, std::vector<int>> bindings;
};

}  // namespace brinko

/*
 * Blends samples of clips into one value per animated property and writes the results to the
 * objects. A frame calls Mix for the clips of a layer, EndLayer to close that layer, and so on
 * upwards, then Apply once. Tracks that move the same property of the same object share a channel,
 * which is how clips and layers meet. A channel also keeps the value it found before it was
 * driven, as the base for relative tracks and to put back afterwards.
 */
#include "platform/animation/pose.h"

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace brinko {
namespace {

using enum AnimatedProperty;

// The quaternion is built with w first, while the vector keeps it last.
Quat AsQuat(Vec4 value) {
  return {value.w, value.x, value.y, value.z};
}
Vec4 AsVec4(Quat value) {
  return {value.x, value.y, value.z, value.w};
}

}  // namespace

Pose::Pose(Object& root, const AnimatorController& controller) {
  for (const Asset<AnimationClip>& clip : controller.Clips()) {
    // Filled in step with the clip's tracks, with -1 holding the place of an ignored one, because
    // Mix uses one index for both. A clip without tracks still gets its entry, which Mix requires.
    std::vector<int>& indices = bindings[clip.Get()];
    for (const AnimationTrack& track : clip->tracks)
      indices.push_back(ChannelFor(root, track));
  }
}

int Pose::ChannelFor(Object& root, const AnimationTrack& track) {
  const Ref<Object> target = track.path.empty() ? Ref<Object>(root) : root.Find(track.path);
  if (!target || track.keys.empty()) return -1;
  if (track.property == AnchoredPosition && !target->HasRect()) return -1;
  const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
    return channel.target == target && channel.property == track.property &&
           channel.custom == track.custom;
  });
  if (found != channels.end()) return found - channels.begin();
  channels.push_back({target, track.property, track.custom});
  return Count(channels) - 1;
}

void Pose::Mix(const AnimationClip& clip, float time, float weight) {
  // Returning here leaves the channels undriven, so a clip without weight does not hold its
  // properties.
  if (weight <= 0) return;
  const std::vector<int>& indices = bindings.at(&clip);
  for (size_t track = 0; track < indices.size(); ++track) {
    if (indices[track] < 0) continue;
    Channel& channel = channels[indices[track]];
    if (!channel.target) continue;
    if (!channel.driven) {
      // If the channel was driven last frame, the object still shows an animated value, and
      // reading that would lose the real rest.
      if (!channel.held) channel.rest = channel.Read();
      channel.value = channel.rest;
      channel.driven = true;
    }
    channel.weight += weight;
    const Vec4 value = channel.Resolve(clip.tracks[track], time);
    // A running average. With weights 0.25 and then 0.75, the first share is 0.25 / 0.25 = 1 and
    // replaces what an earlier layer left in `mixed`; the second is 0.75 / 1, three quarters of
    // the way to the second clip.
    channel.mixed = channel.Blend(channel.mixed, value, weight / channel.weight);
  }
}

void Pose::EndLayer() {
  for (Channel& channel : channels) {
    if (channel.weight <= 0) continue;
    // The summed weight is the layer's share: at 0.25, a value of 10 under a mix of 20 becomes
    // 12.5. Resetting it readies the channel for the next layer.
    channel.value = channel.Blend(channel.value, channel.mixed, std::exchange(channel.weight, 0));
  }
}

void Pose::Apply() {
  // Switching an object runs scripts, which may replace this pose, so it comes last.
  std::vector<std::pair<Ref<Object>, bool>> switches;
  for (Channel& channel : channels) {
    // The flags move on by one frame. A channel that has just stopped being driven is still held,
    // so its rest is written once; a frame later both are false and it is left alone.
    const bool driven = std::exchange(channel.driven, false);
    const bool held = std::exchange(channel.held, driven);
    if (!channel.target || (!driven && !held)) continue;
    const Vec4 value = driven ? channel.value : channel.rest;
    if (channel.property != Active) {
      channel.Write(value);
    } else if (channel.target->IsActiveSelf() != (value.x >= 0.5f)) {
      // A blended switch counts as on from 0.5. The list has its own references, so the loop below
      // needs nothing of this pose.
      switches.emplace_back(channel.target, value.x >= 0.5f);
    }
  }
  for (const auto& [target, active] : switches)
    target->SetActive(active);
}

std::vector<Vec4> Pose::Shown() const {
  std::vector<Vec4> values;
  values.reserve(channels.size());
  // A lost target still takes a place, since Show matches values to channels by index.
  for (const Channel& channel : channels)
    values.push_back(channel.target ? channel.Read() : Vec4(0));
  return values;
}

void Pose::Show(const std::vector<Vec4>& values) const {
  for (size_t index = 0; index < channels.size() && index < values.size(); ++index) {
    const Channel& channel = channels[index];
    // Whether an object is active is recorded but not put back here.
    if (!channel.target || channel.property == Active) continue;
    // As they were read: so that a pose shown again is the very one that was.
    if (channel.property == Rotation) {
      channel.target->PutBackLocalRotation(AsQuat(values[index]));
    } else {
      channel.Write(values[index]);
    }
  }
}

Vec4 Pose::Channel::Read() const {
  switch (property) {
    case Position:
      return {target->LocalPosition(), 0};
    case Rotation:
      return AsVec4(target->LocalRotation());
    case Scale:
      return {target->LocalScale(), 0};
    case AnchoredPosition:
      return {target->Rect().AnchoredPosition(), 0, 0};
    case Active:
      return Vec4(target->IsActiveSelf());
    case Custom:
      return Vec4(custom.get(*target));
  }
}

void Pose::Channel::Write(Vec4 written) const {
  switch (property) {
    case Position:
      target->SetLocalPosition(written);
      break;
    case Rotation:
      target->SetLocalRotation(AsQuat(written));
      break;
    case Scale:
      target->SetLocalScale(Vec3(written));
      break;
    case AnchoredPosition:
      target->Rect().SetAnchoredPosition(written);
      break;
    case Custom:
      custom.set(*target, written.x);
      break;
    // Apply switches objects itself, after the other writes.
    case Active:
      break;
  }
}

// Relative keys build on `rest`, so Mix must have set it first. With a rest of 2 and a key of 1.5,
// a scale gives 3 and a position 3.5; a rotation turns within the resting one.
Vec4 Pose::Channel::Resolve(const AnimationTrack& track, float time) const {
  const Vec4 key = track.Sample(time);
  if (property == Rotation) {
    const Quat turn = track.quaternions ? AsQuat(key) : FromEuler(key);
    return AsVec4(track.relative ? AsQuat(rest) * turn : turn);
  }
  if (!track.relative) return key;
  return property == Scale ? rest * key : rest + key;
}

Vec4 Pose::Channel::Blend(Vec4 from, Vec4 to, float share) const {
  // Returns `to` untouched, which Mix relies on for a layer's first clip: `mixed` may still be all
  // zeros, which is no rotation to start from.
  if (share >= 1) return to;
  if (property == Rotation) return AsVec4(Slerp(AsQuat(from), AsQuat(to), share));
  return Lerp(from, to, share);
}

}  // namespace brinko

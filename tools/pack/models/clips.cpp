/*
 * Turns a clip's description into keys that hold each node's own values. BakeClip reads each field
 * into a track of offsets from the pose at rest and gathers the tracks by node and property, since
 * several may drive the same one, such as "arm.turn.x" and "arm.turn.z". Only then does Bake
 * sample them together, add the pose at rest and let Thin drop the samples that straight lines can
 * stand in for. The nodes of the figure must be complete by then, as channels refer to them by
 * index.
 */
#include "tools/pack/models/clips.h"

#include <span>

#include "tools/pack/models/description.h"

namespace brinko::pack {
namespace {

using enum AnimatedProperty;
using Keys = std::vector<Keyframe<Vec4>>;

constexpr float kSamplesPerSecond = 60;
constexpr float kTolerance = 0.003f;
const std::map<std::string, AnimatedProperty> kProperties = {
    {"move", Position}, {"turn", Rotation}, {"scale", Scale}, {"show", Active}, {"blend", Custom}};

/// "arm.turn.z".
struct TrackName {
  TrackName(std::string text, const Source& where) {
    if (text.size() > 2 && text[text.size() - 2] == '.' && text.back() >= 'x' &&
        text.back() <= 'z') {
      axis = text.back() - 'x';
      text.resize(text.size() - 2);
    }
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || !kProperties.contains(text.substr(dot + 1))) {
      where.Fail(
          "expected length, loop, ease, events, or a node with .move, .turn, .scale, .show or "
          ".blend");
    }
    node = text.substr(0, dot);
    property = kProperties.at(text.substr(dot + 1));
  }

  std::string node;
  AnimatedProperty property;
  int axis = -1;
};

Vec4 ReadValue(const Source& value, const TrackName& name) {
  if (name.property == Active) return Vec4(value.Flag());
  if (name.property == Custom) return Vec4(value.Number());
  if (name.axis < 0) return {ReadVec3(value, {}), 0};
  // The other axes take the value that changes nothing when tracks are combined: 2 on
  // "arm.scale.y" reads as 1, 2, 1.
  Vec4 key(name.property == Scale ? 1 : 0);
  key[name.axis] = value.Number();
  return key;
}

Keys ReadKeys(const Source& source, const TrackName& name, float length) {
  Keys keys;
  if (source.IsMap() && !source["cycle"]) {
    for (const auto& [time, value] : source.Fields()) {
      keys.push_back({value.MakeText(time).Number(), ReadValue(value, name)});
    }
    if (!std::ranges::is_sorted(keys, {}, &Keyframe<Vec4>::time))
      source.Fail("these times are out of order");
    return keys;
  }
  if (source.IsMap()) source.AllowKeys({"cycle", "times"});
  for (int lap = 0; lap < source["times"].Integer(1); ++lap) {
    for (const Source& value : (source.IsMap() ? source["cycle"] : source).OneOrMany()) {
      keys.push_back({0, ReadValue(value, name)});
    }
  }
  if (keys.empty()) source.Fail("expected some keys");
  // Back to the first key, so that the cycle closes: 0 and 10 with `times` 2 become 0, 10, 0, 10,
  // 0, at 0, 0.5, 1, 1.5 and 2 in a clip of length 2.
  if (source.IsMap()) keys.push_back(keys.front());
  // A lone key stays at time 0, and the loop's division by 0 is never reached.
  for (int index = 1; index < Count(keys); ++index)
    keys[index].time = length * index / (Count(keys) - 1);
  return keys;
}

/// Appends the samples that straight lines would miss, all but the last.
void Thin(std::span<const Keyframe<Vec4>> samples, bool turns, Keys& kept) {
  const Keyframe<Vec4>& first = samples.front();
  const Keyframe<Vec4>& last = samples.back();
  const auto error = [&](const Keyframe<Vec4>& sample) {
    const Vec4 straight =
        Lerp(first.value, last.value, InverseLerp(first.time, last.time, sample.time));
    // Blended unit quaternions come out shorter than 1, so they are stretched back before they are
    // compared. Below 0.9 they stay short, which makes the error large and forces a split.
    return glm::distance(turns ? straight / std::max(glm::length(straight), 0.9f) : straight,
                         sample.value);
  };
  const size_t worst = std::ranges::max_element(samples, {}, error) - samples.begin();
  // A split at either end would give back the same span, and the recursion would not end.
  if (error(samples[worst]) <= kTolerance || worst == 0 || worst + 1 == samples.size()) {
    kept.push_back(first);
    return;
  }
  // Both halves hold the worst sample, but only the second keeps it, as its first.
  Thin(samples.first(worst + 1), turns, kept);
  Thin(samples.subspan(worst), turns, kept);
}

Keys Bake(const std::vector<AnimationTrack>& tracks, const Figure::Node& node, float length) {
  const AnimatedProperty property = tracks.front().property;
  // On and off cannot be added up, so the last track wins, with its exact times.
  if (property == Active) return tracks.back().keys;
  Keys samples;
  // BakeClip has made sure that the length is above 0, so there is at least one step. A length of
  // 0.51 gives 31 steps, and the last sample falls on the end.
  const int count = CeilToInt(length * kSamplesPerSecond);
  for (int index = 0; index <= count; ++index) {
    const float time = length * index / count;
    Vec4 value(property == Scale ? 1 : 0);
    for (const AnimationTrack& track : tracks) {
      value = property == Scale ? value * track.Sample(time) : value + track.Sample(time);
    }
    if (property == Position) value += Vec4(node.position, 0);
    // The angles are summed before they become a quaternion, which then turns the node about its
    // own axes at rest.
    if (property == Rotation) value = AsKey(node.rotation * FromEuler(value));
    if (property == Scale) value *= Vec4(node.scale, 0);
    samples.push_back({time, value});
  }
  Keys keys;
  Thin(samples, property == Rotation, keys);
  keys.push_back(samples.back());
  return keys;
}

/// The node of that name, or where a model is used more than once, the one of each copy: "arm_1",
/// "arm_2" for "arm".
std::vector<int> NodesNamed(const Figure& figure, const std::string& name) {
  if (const int node = figure.Find(name); node >= 0) return {node};
  std::vector<int> copies;
  for (int index = 0; index < Count(figure.nodes); ++index) {
    std::string_view rest = figure.nodes[index].name;
    if (!rest.starts_with(name + "_")) continue;
    rest.remove_prefix(name.size() + 1);
    // "arm_left" is not a copy of "arm"; BakeClip looks for the sides itself.
    if (!rest.empty() && std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; }))
      copies.push_back(index);
  }
  return copies;
}

}  // namespace

Figure::Clip BakeClip(std::string name, const Source& description, const Figure& figure) {
  Figure::Clip clip{std::move(name), description["length"].Number(), description["loop"].Flag()};
  if (clip.length <= 0) description.Fail("a clip's length must be above 0");
  for (const auto& [time, event] : description["events"].Fields()) {
    clip.events.push_back({event.MakeText(time).Number(), event.Text()});
  }

  std::map<std::pair<int, AnimatedProperty>, std::vector<AnimationTrack>> tracks;
  for (const auto& [key, value] : description.Fields()) {
    if (key == "length" || key == "loop" || key == "ease" || key == "events") continue;
    const TrackName target(key, value);
    AnimationTrack track{.property = target.property, .keys = ReadKeys(value, target, clip.length)};
    if (!description["ease"].Flag(true)) track.interpolation = Interpolation::Linear;
    if (const std::vector<int> nodes = NodesNamed(figure, target.node); !nodes.empty()) {
      for (int node : nodes)
        tracks[{node, target.property}].push_back(track);
      continue;
    }

    const std::vector<int> left = NodesNamed(figure, target.node + "_left");
    const std::vector<int> right = NodesNamed(figure, target.node + "_right");
    if (left.empty() || right.empty()) value.Fail("there is no node \"" + target.node + "\"");
    for (int node : left)
      tracks[{node, target.property}].push_back(track);
    // The left nodes already have their copies, so the track can be mirrored in place: a turn of
    // 10, 20, 30 becomes 10, -20, -30.
    for (Keyframe<Vec4>& mirrored : track.keys) {
      if (target.property == Position) mirrored.value.x *= -1;
      if (target.property == Rotation) mirrored.value *= Vec4(1, -1, -1, 1);
    }
    for (int node : right)
      tracks[{node, target.property}].push_back(track);
  }
  for (const auto& [target, list] : tracks) {
    const auto [node, property] = target;
    clip.channels.push_back({node, property, Bake(list, figure.nodes[node], clip.length)});
  }
  return clip;
}

}  // namespace brinko::pack

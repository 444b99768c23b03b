/*
 * Builds animator controllers and their clips from a parsed glTF file. Both entry points pass each
 * animation through ReadClip, which takes moving values from ReadTrack and the loop flag, length,
 * visibility and events from extras. ReadController then follows a written description of states
 * and transitions, while GuessController makes up its own. The node paths tie a channel to an
 * object below the animator.
 */
#include "platform/model/gltf_animation.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace brinko::gltf {
namespace {

constexpr float kGuessedFade = 0.15f;

std::optional<AnimationTrack> ReadTrack(const tinygltf::Model& file, const std::string& target,
                                        const tinygltf::AnimationSampler& sampler) {
  static const std::map<std::string, AnimatedProperty> kProperties = {
      {"translation", AnimatedProperty::Position},
      {"rotation", AnimatedProperty::Rotation},
      {"scale", AnimatedProperty::Scale},
      {"weights", AnimatedProperty::Custom}};
  const std::vector<Vec4> times = ReadAccessor(file, sampler.input);
  const std::vector<Vec4> values = ReadAccessor(file, sampler.output);
  // An unknown target or an empty time list gives no track, and the clip goes on without it.
  if (!kProperties.contains(target) || times.empty()) return {};

  AnimationTrack track{.property = kProperties.at(target)};
  track.interpolation =
      sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
  track.quaternions = track.property == AnimatedProperty::Rotation;
  if (track.property == AnimatedProperty::Custom) track.custom = BlendShapeWeight();
  // A key may hold a weight for each blend shape, and a tangent on both sides of its value.
  const size_t stride = values.size() / times.size();
  const size_t offset = sampler.interpolation == "CUBICSPLINE" ? stride / 3 : 0;
  for (size_t key = 0; key < times.size(); ++key) {
    // When there are no values at all, `at` throws here.
    Vec4 value = values.at(key * stride + offset);
    // The keys need the same mirroring as the resting transforms in the reader, or a node would
    // jump when its clip starts. Rotations are stored as x, y, z, w, so y and z change sign.
    // Weights go from 0..1 to the 0..100 that BlendShapeWeight works in.
    if (track.property == AnimatedProperty::Position) value.x = -value.x;
    if (track.property == AnimatedProperty::Custom) value *= 100;
    if (track.quaternions) value *= Vec4(1, -1, -1, 1);
    track.keys.push_back({times[key].x, value});
  }
  // Equal times pass; a time that runs backwards does not.
  if (!std::ranges::is_sorted(track.keys, {}, &Keyframe<Vec4>::time)) {
    throw std::runtime_error("the keys of a clip are out of order");
  }
  return track;
}

Asset<AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation,
                              const NodePaths& paths) {
  const tinygltf::Value& extras = animation.extras;
  auto clip = MakeAsset<AnimationClip>(animation.name, Flag(Member(extras, "loop")));
  clip->length = Number(Member(extras, "length"));
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    auto track = ReadTrack(file, channel.target_path, At(animation.samplers, channel.sampler));
    // Nodes outside this animator have no path, so their channels are left out. The track has been
    // read by then, so damaged data throws even for a skipped node.
    if (!track || !paths.contains(channel.target_node)) continue;
    track->path = paths.at(channel.target_node);
    clip->Add(std::move(*track));
  }
  for (const tinygltf::Value& shown : Items(extras, "shown")) {
    std::vector<Keyframe<bool>> keys;
    for (const tinygltf::Value& key : Items(shown, "keys")) {
      keys.push_back({Number(Member(key, "time")), Flag(Member(key, "value"))});
    }
    const tinygltf::Value& node = Member(shown, "node");
    // Node numbers start at 0, so -1 finds no path and an entry without a proper node is skipped.
    const auto path = paths.find(node.IsInt() ? node.Get<int>() : -1);
    if (path != paths.end()) clip->Active(path->second, keys);
  }
  for (const tinygltf::Value& event : Items(extras, "events")) {
    clip->AddEvent(Number(Member(event, "time")), Text(Member(event, "name")));
  }
  return clip;
}

}  // namespace

Asset<AnimatorController> ReadController(const tinygltf::Model& file,
                                         const tinygltf::Value& description,
                                         const NodePaths& paths) {
  std::map<std::string, Asset<AnimationClip>> clips;
  for (const tinygltf::Animation& animation : file.animations) {
    // Clips are looked up by name below, so of two animations with the same name the later one
    // counts.
    clips[animation.name] = ReadClip(file, animation, paths);
  }

  auto controller = MakeAsset<AnimatorController>();
  for (const tinygltf::Value& source : Items(description, "layers")) {
    AnimatorLayer& layer = controller->AddLayer(Text(Member(source, "name")));
    for (const tinygltf::Value& state : Items(source, "states")) {
      // A name that no clip has yields a null clip.
      layer.states.push_back({.name = Text(Member(state, "name")),
                              .clip = clips[Text(Member(state, "clip"))],
                              .speed = Number(Member(state, "speed"), 1),
                              .speedParameter = Text(Member(state, "speedParameter"))});
    }
    for (const tinygltf::Value& way : Items(source, "transitions")) {
      layer.When(Text(Member(way, "when")), Text(Member(way, "from")), Text(Member(way, "to")),
                 Number(Member(way, "fade")));
      // Applies to the transition that When has just added, so it must come right after it.
      // Without "after" the exit time is left as it was.
      if (way.Has("after")) layer.transitions.back().exitTime = Number(way.Get("after"));
    }
  }
  for (const auto& [name, value] : Member(description, "defaults").Get<tinygltf::Value::Object>()) {
    controller->defaults[name] = Number(value);
  }
  for (const auto& [name, value] : Member(description, "aliases").Get<tinygltf::Value::Object>()) {
    controller->aliases[name] = Text(value);
  }
  return controller;
}

Asset<AnimatorController> GuessController(const tinygltf::Model& file, const std::string& modelName,
                                          const NodePaths& paths) {
  std::string layerName = modelName + " State";
  // The suffix guarantees a first character, even for an unnamed model; "robot" becomes "Robot
  // State".
  layerName[0] = std::toupper(static_cast<unsigned char>(layerName[0]));
  auto controller = MakeAsset<AnimatorController>();
  controller->aliases["type"] = "id";
  AnimatorLayer& layer = controller->AddLayer(layerName);
  for (const tinygltf::Animation& animation : file.animations) {
    const Asset<AnimationClip> clip = ReadClip(file, animation, paths);
    if (clip->name.empty()) clip->name = fmt::format("clip_{}", layer.states.size());
    layer.State(clip->name, clip);
  }
  const auto resting = std::ranges::find_if(layer.states, [](const AnimatorState& state) {
    return FoldPath(state.name).find("idle") != std::string::npos;
  });
  // Brings the resting state to the front and keeps the others in order: walk, idle, run becomes
  // idle, walk, run.
  if (resting != layer.states.end()) std::rotate(layer.states.begin(), resting, resting + 1);

  // Needs at least one animation in the file; the reader does not call this without any.
  const AnimatorState& idle = layer.states.front();
  idle.clip->loop = true;
  // Counts down so that the bare "go" is added last, behind the conditions that name an id. With
  // four states, state 3 gets "id == 2, go", state 2 gets "id == 1, go" and state 1 plain "go".
  for (int index = Count(layer.states) - 1; index > 0; --index) {
    // The first action also answers every id that has none of its own.
    const std::string& action = layer.states[index].name;
    layer.When(index == 1 ? "go" : fmt::format("id == {}, go", index - 1), idle.name, action,
               kGuessedFade);
    layer.After(action, idle.name, kGuessedFade);
  }
  return controller;
}

}  // namespace brinko::gltf

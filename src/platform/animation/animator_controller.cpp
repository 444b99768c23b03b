/*
 * Fills the state machines that an animator plays and finds them by path. The layer calls append
 * to plain lists and return the layer, so they chain; condition text is parsed at that moment, and
 * a bad one throws before its transition is added. Registered builders wait in one table, where
 * the first lookup runs a builder and later ones return the same controller.
 */
#include "platform/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/assets/asset_path.h"

namespace brinko {
namespace {

using Test = AnimatorCondition::Test;

// The number must take up the whole text: "1.5x" and an empty text both give nothing.
std::optional<float> ParseValue(std::string_view text) {
  if (text == "true") return 1;
  if (text == "false") return 0;
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return {};
  return value;
}

// Words are split at spaces alone, so "id==2" arrives as one word; the search for signs in it
// makes that throw instead of passing for a trigger of that name.
AnimatorCondition ParseCondition(const std::string& text) {
  static const std::map<std::string, Test> kTests = {
      {"==", Test::Equals}, {"!=", Test::Differs}, {">", Test::Greater}, {"<", Test::Less}};
  std::string parameter, sign, operand, rest;
  std::istringstream(text) >> parameter >> sign >> operand >> rest;
  if (!parameter.empty() && parameter.find_first_of("=!<>") == std::string::npos) {
    if (sign.empty()) return {parameter};
    const std::optional<float> value = ParseValue(operand);
    if (kTests.contains(sign) && value && rest.empty()) return {parameter, kTests.at(sign), *value};
  }
  throw ScriptError(fmt::format("\"{}\" is not a condition such as \"go\" or \"id == 1\"", text));
}

struct Registration {
  std::function<void(AnimatorController&)> builder;
  Asset<AnimatorController> built;
};

std::map<std::string, Registration>& Registrations() {
  static std::map<std::string, Registration> registrations;
  return registrations;
}

}  // namespace

// An empty text gives no conditions and a trailing comma is harmless, but an empty piece between
// two commas throws.
std::vector<AnimatorCondition> AnimatorCondition::Parse(std::string_view text) {
  std::vector<AnimatorCondition> conditions;
  std::istringstream stream{std::string(text)};
  for (std::string one; std::getline(stream, one, ',');)
    conditions.push_back(ParseCondition(one));
  return conditions;
}

AnimatorLayer& AnimatorLayer::State(std::string stateName, Asset<AnimationClip> clip, float speed) {
  states.push_back({std::move(stateName), std::move(clip), speed});
  return *this;
}

AnimatorLayer& AnimatorLayer::When(std::string_view conditions, std::string from, std::string to,
                                   float fade) {
  transitions.push_back(
      {std::move(from), std::move(to), AnimatorCondition::Parse(conditions), {}, fade});
  return *this;
}

AnimatorLayer& AnimatorLayer::After(std::string from, std::string to, float fade) {
  transitions.push_back({std::move(from), std::move(to), {}, 1, fade});
  return *this;
}

// The layer's name is cut off only when a dot follows it: in "Base Layer", "Base Layer.bounce"
// becomes "bounce". Of two states with the same name the first is found.
int AnimatorLayer::IndexOf(std::string_view stateName) const {
  if (stateName.starts_with(name) && stateName.substr(name.size()).starts_with('.')) {
    stateName.remove_prefix(name.size() + 1);
  }
  const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// The deque keeps this reference good when more layers are added.
AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
  return layers.emplace_back(AnimatorLayer{.name = std::move(layerName)});
}

std::vector<Asset<AnimationClip>> AnimatorController::Clips() const {
  std::vector<Asset<AnimationClip>> clips;
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip && std::ranges::count(clips, state.clip) == 0) clips.push_back(state.clip);
    }
  }
  return clips;
}

void AnimatorControllers::Register(std::string_view path,
                                   std::function<void(AnimatorController&)> builder) {
  // Registering a path again also drops the controller built for it, so the next lookup runs the
  // new builder.
  Registrations()[FoldPath(path)] = {std::move(builder)};
}

Asset<AnimatorController> AnimatorControllers::Find(std::string_view path) {
  const auto found = Registrations().find(FoldPath(path));
  if (found == Registrations().end()) return nullptr;
  auto& [builder, built] = found->second;
  if (!built) {
    built = MakeAsset<AnimatorController>();
    // Named as the first caller spelled the path, not as it was folded.
    built->name = LastPathPart(path);
    builder(*built);
  }
  return built;
}

}  // namespace brinko

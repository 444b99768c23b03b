#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/base/asset.h"

namespace brinko {

/// A test of one parameter. Parameters need no declaration: one that was never set is zero.
struct AnimatorCondition {
  enum class Test { Trigger, Equals, Differs, Greater, Less };

  /// From "go" (a trigger), "id == 2", "id != 0", "speed > 0.5", "speed < 1" or "open == true".
  /// Several are joined by commas. Throws on anything else.
  static std::vector<AnimatorCondition> Parse(std::string_view text);

  std::string parameter;
  Test test = Test::Trigger;
  float value = 0;
};

struct AnimatorTransition {
  /// Empty for any state; such a transition is tried first, and may cut a cross-fade short.
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  /// The normalised time that the state must have reached.
  std::optional<float> exitTime;
  /// Of the cross-fade, in seconds.
  float duration = 0;
};

struct AnimatorState {
  std::string name;
  /// A state without a clip moves nothing and counts as one second long.
  Asset<AnimationClip> clip;
  float speed = 1;
  /// A parameter that multiplies `speed`.
  std::string speedParameter;
};

/// One state machine. It starts in its first state, and takes the first transition that is open.
struct AnimatorLayer {
  AnimatorLayer& State(std::string stateName, Asset<AnimationClip> clip = {}, float speed = 1);
  /// Taken as soon as the conditions hold (see `AnimatorCondition::Parse`).
  AnimatorLayer& When(std::string_view conditions, std::string from, std::string to,
                      float fade = 0);
  /// Taken when `from` has played once.
  AnimatorLayer& After(std::string from, std::string to, float fade = 0);

  /// By short name or by "Layer.state"; -1 when there is none.
  int IndexOf(std::string_view stateName) const;

  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

/// State machines as data, shared by any number of animators. Do not change one that is in use.
///
///     auto controller = MakeAsset<AnimatorController>();
///     controller->AddLayer().State("standby").State("bounce", bounce)
///         .When("play", "standby", "bounce").After("bounce", "standby");
class AnimatorController final {
 public:
  /// A later layer overrides the properties that it moves.
  AnimatorLayer& AddLayer(std::string layerName = "Base Layer");

  /// Each clip once, in the order of the states.
  std::vector<Asset<AnimationClip>> Clips() const;

  std::string name;
  std::deque<AnimatorLayer> layers;
  /// The parameters that do not start at zero.
  std::map<std::string, float, std::less<>> defaults;
  /// Second names of parameters: with {"type", "id"}, setting "type" sets "id".
  std::map<std::string, std::string, std::less<>> aliases;
};

/// Controllers that are written in code, by path, such as "Animations/popup_letter". Lookups ignore
/// case and doubled slashes. Registrations outlive the world.
namespace AnimatorControllers {

/// The builder runs on the first lookup.
void Register(std::string_view path, std::function<void(AnimatorController&)> builder);
/// Absent when nothing is registered there.
Asset<AnimatorController> Find(std::string_view path);

}  // namespace AnimatorControllers

}  // namespace brinko

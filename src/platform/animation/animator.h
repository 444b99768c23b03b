#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/animation/pose.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace brinko {

/// A state as it was when it was asked for. A default one has no name.
struct StateInfo {
  /// By short name or by "Layer.state".
  bool IsName(std::string_view wanted) const;
  std::string FullName() const { return fmt::format("{}.{}", layer, name); }

  std::string_view layer;
  std::string_view name;
  /// Absent for a state that moves nothing.
  Asset<AnimationClip> clip;
  /// 1 when the clip has played once; it goes on counting.
  float normalizedTime = 0;
  /// Seconds for one play at the state's speed.
  float length = 0;
  /// Keeps the names alive.
  Asset<AnimatorController> controller;
};

/// Plays a controller on its object and those below, after the updates and tasks of each frame.
/// Disabling it holds the pose. A new controller, and deactivating the object, start the states
/// over.
class Animator final : public Component {
  struct Playhead {
    int state = -1;
    /// Normalised.
    double time = 0;
    /// Its entry has been announced.
    bool begun = false;
  };
  struct Machine {
    Playhead current{.state = 0};
    Playhead next;
    float fadeElapsed = 0;
    float fadeLength = 0;
  };

 public:
  Animator() = default;
  explicit Animator(Asset<AnimatorController> controller);

  const Asset<AnimatorController>& Controller() const { return controller; }
  /// Also clears the parameters, and puts back what the last controller had moved.
  void SetController(Asset<AnimatorController> value);
  /// Empty without a controller.
  std::vector<Asset<AnimationClip>> Clips() const;

  /// A name that the controller does not know is harmless.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, value); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  /// Stays set until a transition consumes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Jumps to the start of a state, or to a normalised time in it. An unknown state is harmless.
  void Play(std::string_view state, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds);
  bool HasState(std::string_view state) const;

  /// During a cross-fade this is still the state that is being left.
  StateInfo CurrentState(int layer = 0) const;
  /// The state being faded to; it has no name outside a cross-fade.
  StateInfo NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return !NextState(layer).name.empty(); }
  bool IsInState(std::string_view state, int layer = 0) const {
    return CurrentState(layer).IsName(state);
  }

  /// Moves on by that much now, whatever `speed` is; 0 just shows the current state.
  void Advance(float seconds);

  /// Where it is in its states, with its parameters and what its objects show: to play ahead from
  /// and to come back to, as a figure does whose later pictures are painted in advance.
  class Standing {
   private:
    friend class Animator;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<Machine> machines;
    std::optional<Pose> pose;
    std::vector<Vec4> shown;
  };
  Standing Stand() const;
  /// Back where it stood, and its objects as they were then.
  void StandAt(const Standing& standing);
  /// As `Advance`, but tells nobody of the states entered and left and of the events passed.
  void Rehearse(float seconds);

  void Wake() override;
  void OnDisable() override;

  float speed = 1;

  /// These carry the name of the event or the short name of the state, and come once the frame's
  /// pose is shown. A state is entered as its cross-fade begins and exited as it ends.
  Event<std::string> clipEvent;
  Event<std::string> stateEntered;
  Event<std::string> stateExited;

 private:
  struct Notice {
    Event<std::string> Animator::* event;
    std::string name;
  };

  void Restart();
  std::string_view ParameterName(std::string_view name) const;
  bool Holds(const AnimatorCondition& condition) const;
  void TakeTransition(int layer);
  void Enter(int layer, int state, float fade, float normalizedTime);
  void Leave(int layer, const Playhead& playhead);
  void Move(int layer, Playhead& playhead, float seconds);
  void Mix(int layer, const Playhead& playhead, float weight);
  StateInfo Describe(int layer, const Playhead& playhead) const;

  Asset<AnimatorController> controller;
  std::map<std::string, float, std::less<>> parameters;
  std::vector<Machine> machines;
  std::optional<Pose> pose;
  std::vector<Notice> notices;
  bool woken = false;
  bool telling = true;
};

}  // namespace brinko

/*
 * Plays a controller's states on an object: it moves playheads, takes transitions, mixes the clips
 * into a pose and applies it. The Animators service calls Advance on the live animators, and
 * Advance goes layer by layer. Each layer has a machine with a current playhead and, during a
 * fade, a next one. Enter, Leave and Move only queue notices, which Advance emits once the pose is
 * applied. The parameters are numbers shared by all layers, read by transition conditions and by
 * state speeds.
 */
#include "platform/animation/animator.h"

#include "platform/scene/guarded.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

using Test = AnimatorCondition::Test;

/// Sixty frames must add up to a whole second.
constexpr double kSlack = 1e-5;

class Animators final : public Service {
 public:
  void Add(Animator& animator) { animators.push_back(animator); }

  void Animate() override {
    // Animators that are gone are dropped before the walk, so that the indices do not shift during
    // it.
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // By index: a listener may wake more animators.
    for (size_t index = 0; index < animators.size(); ++index) {
      Animator& animator = *animators[index];
      if (!animator.IsLive()) continue;
      Guarded(typeid(Animator), [&] { animator.Advance(Time::Delta() * animator.speed); });
    }
  }

 private:
  std::vector<Ref<Animator>> animators;
};

// A state without a clip, or with a clip of no length, counts as one second long, so that dividing
// by the length always works.
float ClipLength(const AnimatorState& state) {
  return state.clip && state.clip->length > 0 ? state.clip->length : 1;
}

}  // namespace

bool StateInfo::IsName(std::string_view wanted) const {
  // The empty info given for a layer that does not exist matches no name, not even an empty one.
  if (name.empty()) return false;
  // State "Run" in layer "Base" answers to "Run" and to "Base.Run".
  return wanted == name ||
         (wanted.size() == layer.size() + 1 + name.size() && wanted.starts_with(layer) &&
          wanted[layer.size()] == '.' && wanted.ends_with(name));
}

Animator::Animator(Asset<AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(Asset<AnimatorController> value) {
  // Taking the pose out makes the next Advance build a new one for the new controller.
  std::optional<Pose> old = std::exchange(pose, {});
  controller = std::move(value);
  // Values set under the old controller are lost; the new one starts from its defaults.
  parameters.clear();
  if (controller) parameters = controller->defaults;
  Restart();
  if (old) old->Apply();
}

std::vector<Asset<AnimationClip>> Animator::Clips() const {
  return controller ? controller->Clips() : std::vector<Asset<AnimationClip>>();
}

void Animator::Wake() {
  // Only a copy of an animator that was already playing wakes twice.
  if (std::exchange(woken, true)) SetController(controller);
  World::Get<Animators>().Add(*this);
}

void Animator::OnDisable() {
  // If only this component is disabled while its object stays active, the playheads keep their
  // place. If the object itself is inactive, the states start over.
  if (!object->IsActive()) Restart();
}

void Animator::Restart() {
  machines.assign(controller ? controller->layers.size() : 0, {});
  notices.clear();
}

// Setting and reading both resolve names here, so an alias and its target reach the same value.
// Only one step is followed, not an alias of an alias.
std::string_view Animator::ParameterName(std::string_view name) const {
  if (!controller) return name;
  const auto alias = controller->aliases.find(name);
  return alias == controller->aliases.end() ? name : alias->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  parameters[std::string(ParameterName(name))] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(ParameterName(name));
  // A parameter that was never set reads as 0, so a trigger of that name does not hold.
  return found == parameters.end() ? 0 : found->second;
}

// Enters the state in every layer that has it. For the others IndexOf gives a negative number,
// which Enter ignores. Without a controller there are no machines and nothing happens.
void Animator::Play(std::string_view state, float normalizedTime) {
  for (int layer = 0; layer < Count(machines); ++layer) {
    Enter(layer, controller->layers[layer].IndexOf(state), 0, normalizedTime);
  }
}

void Animator::CrossFade(std::string_view state, float seconds) {
  for (int layer = 0; layer < Count(machines); ++layer) {
    Enter(layer, controller->layers[layer].IndexOf(state), seconds, 0);
  }
}

bool Animator::HasState(std::string_view state) const {
  return controller && std::ranges::any_of(controller->layers, [&](const AnimatorLayer& layer) {
           return layer.IndexOf(state) >= 0;
         });
}

StateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= Count(machines)) return {};
  return Describe(layer, machines[layer].current);
}

StateInfo Animator::NextState(int layer) const {
  if (layer < 0 || layer >= Count(machines)) return {};
  return Describe(layer, machines[layer].next);
}

StateInfo Animator::Describe(int layer, const Playhead& playhead) const {
  const AnimatorLayer& data = controller->layers[layer];
  if (playhead.state < 0 || data.states.empty()) return {};
  const AnimatorState& state = data.states[playhead.state];
  // The length is in seconds at the state's own speed, so a clip of 3 seconds at speed 1.5 or -1.5
  // lasts 2. A speed of 0 counts as 1, and the speed parameter is left out.
  return {.layer = data.name,
          .name = state.name,
          .clip = state.clip,
          .normalizedTime = static_cast<float>(playhead.time),
          .length = ClipLength(state) / (state.speed == 0 ? 1 : std::abs(state.speed)),
          .controller = controller};
}

void Animator::Advance(float seconds) {
  if (!controller) return;
  if (!pose) pose.emplace(*object, *controller);
  for (int layer = 0; layer < Count(machines); ++layer) {
    if (controller->layers[layer].states.empty()) continue;
    Machine& machine = machines[layer];
    // Comes before the moving, so a state entered now already advances by this frame's time.
    TakeTransition(layer);
    Move(layer, machine.current, seconds);
    float share = 0;
    if (machine.next.state >= 0) {
      Move(layer, machine.next, seconds);
      // A negative speed plays the clips backwards, but the fade must still go forward to its end.
      machine.fadeElapsed += std::abs(seconds);
      // Sixty steps of a sixtieth may sum to a hair under one second. The slack ends such a fade
      // on the sixtieth frame and not one later.
      if (machine.fadeElapsed + kSlack >= machine.fadeLength) {
        // The next playhead becomes the current one, the next is emptied, and the old current one
        // is left. The share stays 0, so the new current state gets the full weight below.
        Leave(layer, std::exchange(machine.current, std::exchange(machine.next, {})));
      } else {
        // A quarter of the way through a fade the next state has weight 0.15625 and the current
        // one 0.84375.
        share = glm::smoothstep(0.0f, machine.fadeLength, machine.fadeElapsed);
        Mix(layer, machine.next, share);
      }
    }
    Mix(layer, machine.current, 1 - share);
    pose->EndLayer();
  }
  // The queue is emptied before listeners run. One that calls Play adds notices for the next
  // Advance and does not disturb the list being walked.
  const std::vector<Notice> due = std::exchange(notices, {});
  pose->Apply();
  if (!telling) return;
  for (const Notice& notice : due)
    (this->*notice.event).Emit(notice.name);
}

// Copies the parameters, the playheads and the pose with what it shows, so that StandAt can bring
// the animator back to this point. Queued notices are not part of it.
Animator::Standing Animator::Stand() const {
  Standing standing;
  standing.parameters = parameters;
  standing.machines = machines;
  standing.pose = pose;
  if (pose) standing.shown = pose->Shown();
  return standing;
}

void Animator::StandAt(const Standing& standing) {
  parameters = standing.parameters;
  machines = standing.machines;
  pose = standing.pose;
  if (pose) pose->Show(standing.shown);
}

// Advances as a frame would, but listeners hear nothing: the notices that are due, also those
// queued earlier, are thrown away.
void Animator::Rehearse(float seconds) {
  telling = false;
  Advance(seconds);
  telling = true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case Test::Trigger:
      return value != 0;
    case Test::Equals:
      return value == condition.value;
    case Test::Differs:
      return value != condition.value;
    case Test::Greater:
      return value > condition.value;
    case Test::Less:
      return value < condition.value;
  }
}

void Animator::TakeTransition(int layer) {
  const AnimatorLayer& data = controller->layers[layer];
  const Machine& machine = machines[layer];
  const bool fading = machine.next.state >= 0;
  // During a fade the state being faded to is the one whose name and time count.
  const Playhead playhead = fading ? machine.next : machine.current;
  const std::string& name = data.states[playhead.state].name;

  const auto isOpen = [&](const AnimatorTransition& transition) {
    const auto& conditions = transition.conditions;
    // Exit times count in clip lengths and go on over the laps: 1.5 opens halfway through the
    // second lap of a loop.
    if (transition.exitTime && playhead.time + kSlack < *transition.exitTime) return false;
    // Without a trigger to use up, a state entered from anywhere would restart in every frame.
    const bool reenters = transition.from.empty() && transition.to == name;
    if (reenters && !std::ranges::count(conditions, Test::Trigger, &AnimatorCondition::test)) {
      return false;
    }
    return std::ranges::all_of(conditions, [&](const auto& condition) { return Holds(condition); });
  };
  const auto tryFrom = [&](std::string_view from) {
    for (const AnimatorTransition& transition : data.transitions) {
      if (transition.from != from || !isOpen(transition)) continue;
      for (const AnimatorCondition& condition : transition.conditions) {
        // Triggers are used up only when their transition is taken, so one trigger does not fire
        // again in the next frame.
        if (condition.test == Test::Trigger) ResetTrigger(condition.parameter);
      }
      // The first open transition in the list wins, and a layer takes at most one in each Advance.
      Enter(layer, data.IndexOf(transition.to), transition.duration, 0);
      return true;
    }
    return false;
  };
  // Transitions from anywhere go first and may interrupt a fade; those of a named state wait until
  // it is over.
  if (!tryFrom("") && !fading) tryFrom(name);
}

void Animator::Enter(int layer, int state, float fade, float normalizedTime) {
  if (state < 0) return;
  Machine& machine = machines[layer];
  // A fade that is cut short ends at once: the state it led to becomes the current one, and the
  // older state is left.
  if (machine.next.state >= 0) Leave(layer, std::exchange(machine.current, machine.next));
  const Playhead entered{state, normalizedTime};
  if (fade > 0) {
    // The current state keeps its playhead and plays on while it fades out. Assigning a whole new
    // machine also starts the elapsed time over.
    machine = {.current = machine.current, .next = entered, .fadeLength = fade};
  } else {
    Leave(layer, machine.current);
    machine = {.current = entered};
  }
}

void Animator::Leave(int layer, const Playhead& playhead) {
  // A state replaced before it ever moved was never announced as entered, so its leaving is not
  // told either.
  if (!playhead.begun) return;
  notices.push_back(
      {&Animator::stateExited, controller->layers[layer].states[playhead.state].name});
}

void Animator::Move(int layer, Playhead& playhead, float seconds) {
  const AnimatorState& state = controller->layers[layer].states[playhead.state];
  const bool begins = !std::exchange(playhead.begun, true);
  if (begins) notices.push_back({&Animator::stateEntered, state.name});

  const float rate =
      state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
  const double from = playhead.time;
  // Time is kept as a share of the clip: half a second at rate 1 adds 0.25 to a clip of 2 seconds.
  playhead.time += static_cast<double>(seconds) * rate / ClipLength(state);
  if (!state.clip || state.clip->events.empty()) return;

  // A step may touch several laps of a loop. From 0.9 to 1.2 covers laps 0 and 1, so an event at
  // 0.1 of the clip is heard at 1.1.
  const int firstLap = state.clip->loop ? FloorToInt(from) : 0;
  const int lastLap = state.clip->loop ? FloorToInt(playhead.time + kSlack) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationEvent& event : state.clip->events) {
      const double moment = lap + static_cast<double>(event.time) / ClipLength(state);
      // The start of a step is left out and its end included, so an event on the border of two
      // frames is heard once. The first step includes its start too, or an event at time 0 would
      // be missed.
      if (moment > from + (begins ? -kSlack : kSlack) && moment <= playhead.time + kSlack) {
        notices.push_back({&Animator::clipEvent, event.name});
      }
    }
  }
}

void Animator::Mix(int layer, const Playhead& playhead, float weight) {
  // A looping clip's time, summed frame by frame, comes out a hair otherwise in each lap. Taken on
  // a grid of a tenth of a frame, which no eye tells from the exact time, every lap shows the very
  // same poses, and a view that keeps its pictures finds them again.
  constexpr double kSamplesPerSecond = 600;
  const Asset<AnimationClip>& clip = controller->layers[layer].states[playhead.state].clip;
  if (!clip) return;
  // A loop uses only the part within the lap: 2.25 of a 2-second clip shows 0.5 seconds. Rounding
  // down also serves backward play, where -0.25 becomes 0.75.
  const double share = clip->loop ? playhead.time - std::floor(playhead.time) : playhead.time;
  const double seconds = std::round(share * clip->length * kSamplesPerSecond) / kSamplesPerSecond;
  pose->Mix(*clip, static_cast<float>(seconds), weight);
}

}  // namespace brinko

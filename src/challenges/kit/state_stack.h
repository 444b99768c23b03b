#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace brinko::kit {

/// The six steps of a state on a `StateStack`; each does nothing unless a state overrides it.
class StackedState {
 public:
  virtual ~StackedState() = default;

  /// Once a frame while it is on top.
  virtual void Update() {}
  /// Once a physics step while it is on top, for owners that step physics.
  virtual void FixedUpdate() {}
  virtual void Start() {}
  virtual void End() {}
  /// Another state was pushed over it, or popped off it.
  virtual void Pause() {}
  virtual void Resume() {}
};

/// Play as a stack of small steps: only the current state runs; pushing pauses it and keeps it
/// below, and popping ends it and resumes the one below, which is not started again. `State`
/// derives from `StackedState`.
///
/// A state may push, pop, change or clear the stack from any of its steps, and so may the callbacks
/// that they call: a state that leaves the stack lives on until the running update returns. What a
/// state's `End` or `Start` pushes stays on top, and a state that a change ends is not resumed.
template <class State>
class StateStack final {
 public:
  /// Absent when the stack is empty.
  State* Current() const { return state.get(); }
  int Depth() const { return state ? static_cast<int>(state_stack.size()) + 1 : 0; }

  template <class Derived>
  Derived& PushState(std::unique_ptr<Derived> s) {
    Derived& pushed = *s;
    if (state) {
      state_stack.push_back(std::move(state));
      state_stack.back()->Pause();
    }
    state = std::move(s);
    pushed.Start();
    return pushed;
  }

  /// Nothing on an empty stack.
  void PopState() {
    if (!state) return;
    State& ending = *state;
    Retire(std::move(state));
    ending.End();
    if (state || state_stack.empty()) return;
    state = std::move(state_stack.back());
    state_stack.pop_back();
    state->Resume();
  }

  /// Ends the current state and starts `s` in its place; the paused states stay as they are.
  template <class Derived>
  Derived& ChangeState(std::unique_ptr<Derived> s) {
    Derived& next = *s;
    State* ending = state.get();
    Retire(std::move(state));
    if (ending) ending->End();
    // The end may have started something else; the new state still takes the top.
    if (state) Retire(std::move(state));
    state = std::move(s);
    next.Start();
    return next;
  }

  /// Pops until no state is left: each paused one is resumed, then ended.
  void Clear() {
    while (state)
      PopState();
  }

  void Update() {
    if (state) state->Update();
    retired.clear();
  }
  void FixedUpdate() {
    if (state) state->FixedUpdate();
    retired.clear();
  }

 private:
  void Retire(std::unique_ptr<State> s) {
    if (s) retired.push_back(std::move(s));
  }

  std::unique_ptr<State> state;
  /// The paused states; the one paused last is at the back.
  std::vector<std::unique_ptr<State>> state_stack;
  /// Kept until the step that left the stack has returned.
  std::vector<std::unique_ptr<State>> retired;
};

/// A state stack that its owner ticks from its own per-frame update.
class StateMachine final {
 public:
  class State : public StackedState {};

  template <class Derived>
  Derived& PushState(std::unique_ptr<Derived> s) {
    return stack.PushState(std::move(s));
  }
  void PopState() { stack.PopState(); }
  template <class Derived>
  Derived& ChangeState(std::unique_ptr<Derived> s) {
    return stack.ChangeState(std::move(s));
  }
  void Clear() { stack.Clear(); }
  void Update() { stack.Update(); }
  void FixedUpdate() { stack.FixedUpdate(); }

  /// Absent when there is none.
  State* state() const { return stack.Current(); }
  int Depth() const { return stack.Depth(); }

 private:
  StateStack<State> stack;
};

/// A state stack that drives its object, updated every frame; it never calls `FixedUpdate`. A
/// state that has done its work pops itself and then calls its own completion callback, which may
/// push the next motion; so motions chain without a script.
class OWS : public Component {
 public:
  /// May be empty, and is then not called.
  using VoidCallback = std::function<void()>;
  using FloatCallback = std::function<void(float)>;

  class State : public StackedState {
   public:
    /// The machine that runs it; set as it is pushed. Absent before.
    OWS* parent = nullptr;
  };

  /// Counts down the game's scaled time, and pops itself once it is below zero.
  class WaitState final : public State {
   public:
    WaitState(float wt, VoidCallback cb) : t(wt), c(std::move(cb)) {}
    float t;
    VoidCallback c;
    void Update() override;
  };

  OWS() = default;
  /// A copy starts empty, as a fresh machine does: states belong to one machine.
  OWS(const OWS& other) : Component(other) {}
  OWS& operator=(const OWS&) = delete;

  /// `s` is current already while its `Start` runs, so `Start` may push or pop.
  void PushState(std::unique_ptr<State> s) {
    s->parent = this;
    stack.PushState(std::move(s));
  }
  /// Ends the current state and resumes the one below; nothing on an empty machine.
  void PopState() { stack.PopState(); }
  /// Replaces the current state, leaving the paused ones alone.
  void ChangeState(std::unique_ptr<State> s) {
    s->parent = this;
    stack.ChangeState(std::move(s));
  }

  /// Absent when the machine is empty.
  State* state() const { return stack.Current(); }
  int Depth() const { return stack.Depth(); }

  void Update() override { stack.Update(); }

 private:
  StateStack<State> stack;
};

}  // namespace brinko::kit

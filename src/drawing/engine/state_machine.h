#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brinko {

/// The six steps of a state in a `StateStack`; each does nothing unless a state overrides it.
class StackedState {
 public:
  virtual ~StackedState() = default;

  /// Once a frame while it is on top.
  virtual void Update() {}
  /// Once a physics step while it is on top.
  virtual void FixedUpdate() {}
  virtual void Start() {}
  virtual void End() {}
  /// Another state was pushed over it, or popped off it.
  virtual void Pause() {}
  virtual void Resume() {}
};

/// Play as a stack of small steps: only the top state runs; pushing pauses the one below, and
/// popping resumes it. `State` derives from `StackedState`. A state may push, pop, change or clear
/// the stack from any of its steps, and so may the callbacks they call: a state that leaves the
/// stack lives on until the running update returns.
template <class State>
class StateStack final {
 public:
  /// Called with each state before it starts, to hand it its owner.
  std::function<void(State&)> adopt;

  State* Current() const { return current.get(); }
  bool IsEmpty() const { return current == nullptr; }
  int Depth() const { return current ? static_cast<int>(paused.size()) + 1 : 0; }

  template <class Derived>
  Derived& Push(std::unique_ptr<Derived> state) {
    Derived& pushed = *state;
    if (current) {
      paused.push_back(std::move(current));
      paused.back()->Pause();
    }
    current = std::move(state);
    Adopt(pushed);
    pushed.Start();
    return pushed;
  }

  void Pop() {
    if (!current) return;
    State& ending = *current;
    Retire(std::move(current));
    ending.End();
    if (current || paused.empty()) return;
    current = std::move(paused.back());
    paused.pop_back();
    current->Resume();
  }

  template <class Derived>
  Derived& Change(std::unique_ptr<Derived> state) {
    Derived& next = *state;
    Adopt(next);
    State* ending = current.get();
    Retire(std::move(current));
    if (ending) ending->End();
    // The end may have started something else; the new state still takes the top.
    if (current) Retire(std::move(current));
    current = std::move(state);
    next.Start();
    return next;
  }

  /// Pops until no state is left: each paused one is resumed, then ended.
  void Clear() {
    while (current)
      Pop();
  }

  void Update() {
    if (current) current->Update();
    retired.clear();
  }
  void FixedUpdate() {
    if (current) current->FixedUpdate();
    retired.clear();
  }

 private:
  void Adopt(State& state) {
    if (adopt) adopt(state);
  }
  void Retire(std::unique_ptr<State> state) {
    if (state) retired.push_back(std::move(state));
  }

  std::unique_ptr<State> current;
  std::vector<std::unique_ptr<State>> paused;
  // Kept until the step that left the stack has returned.
  std::vector<std::unique_ptr<State>> retired;
};

/// A state stack that its owner ticks from its own per-frame update.
class StateMachine final {
 public:
  class State : public StackedState {};

  template <class Derived>
  Derived& PushState(std::unique_ptr<Derived> state) {
    return stack.Push(std::move(state));
  }
  void PopState() { stack.Pop(); }
  template <class Derived>
  Derived& ChangeState(std::unique_ptr<Derived> state) {
    return stack.Change(std::move(state));
  }
  void Clear() { stack.Clear(); }
  void Update() { stack.Update(); }
  void FixedUpdate() { stack.FixedUpdate(); }

  /// Null when there is none.
  State* state() const { return stack.Current(); }
  int Depth() const { return stack.Depth(); }

 private:
  StateStack<State> stack;
};

}  // namespace brinko

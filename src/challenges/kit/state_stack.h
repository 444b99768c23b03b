#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace brinko::kit {

/// Drives its object through a stack of states: a pushed state pauses the current one, and a popped
/// one resumes the state below it. A state that has done its work pops itself and then calls its
/// own completion callback, which may push the next motion; so motions chain without a script.
class OWS : public Component {
 public:
  /// May be empty, and is then not called.
  using VoidCallback = std::function<void()>;
  using FloatCallback = std::function<void(float)>;

  class State {
   public:
    virtual ~State() = default;
    /// The machine that runs it; set as it is pushed. Absent before.
    OWS* parent = nullptr;

    virtual void Update() {}
    /// For owners that step physics; the machine never calls it.
    virtual void FixedUpdate() {}
    virtual void Start() {}
    virtual void End() {}
    virtual void Pause() {}
    virtual void Resume() {}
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
  void PushState(std::unique_ptr<State> s);
  /// Ends the current state and resumes the one below; nothing on an empty machine.
  void PopState();
  /// Replaces the current state, leaving the stack alone; `s` becomes current after its `Start`.
  void ChangeState(std::unique_ptr<State> s);

  /// Absent when the machine is empty.
  State* Current() const { return state.get(); }
  /// The paused states below the current one.
  size_t Paused() const { return state_stack.size(); }

  void Update() override;

 protected:
  std::unique_ptr<State> state;

 private:
  std::vector<std::unique_ptr<State>> state_stack;
  /// States that ended during this frame's call, freed after it so that they may finish running.
  std::vector<std::unique_ptr<State>> ended;
};

}  // namespace brinko::kit

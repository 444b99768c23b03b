/*
 * Drives a stack of states through push, pop, change and clear, and checks the calls that the
 * states on it receive. The logging states write into one list owned by the test, so the order
 * holds across states and not just within each. Two more states call back into the machine from
 * their own update or end, which it must survive in the middle of an operation.
 */
#include "drawing/engine/state_machine.h"

#include <gmock/gmock.h>

#include <string>

namespace brinko {
namespace {

using testing::ElementsAre;

/// Writes each step it takes into a shared log.
class Logged final : public StateMachine::State {
 public:
  Logged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void Update() override { log.push_back(name + " update"); }
  void Start() override { log.push_back(name + " start"); }
  void End() override { log.push_back(name + " end"); }
  void Pause() override { log.push_back(name + " pause"); }
  void Resume() override { log.push_back(name + " resume"); }

  std::string name;
  // Each test declares its log before the machine, so the log is destroyed after it and this
  // reference stays good for as long as the machine can hold the state.
  std::vector<std::string>& log;
};

TEST(StateMachine, PausesAndResumesWithoutStartingAgain) {
  std::vector<std::string> log;
  StateMachine machine;
  // With nothing on the stack, a pop and an update must pass without effect: the expected log
  // begins with the start of A.
  machine.PopState();
  machine.Update();
  machine.PushState(std::make_unique<Logged>("A", log));
  machine.PushState(std::make_unique<Logged>("B", log));
  machine.Update();
  machine.PopState();
  machine.Update();
  EXPECT_THAT(log, ElementsAre("A start", "A pause", "B start", "B update", "B end", "A resume",
                               "A update"));
}

TEST(StateMachine, ChangeReplacesOnlyTheTop) {
  std::vector<std::string> log;
  StateMachine machine;
  machine.PushState(std::make_unique<Logged>("A", log));
  machine.PushState(std::make_unique<Logged>("B", log));
  // B ends and C starts with no resume of A in between, because A is never uncovered; the depth
  // stays 2.
  machine.ChangeState(std::make_unique<Logged>("C", log));
  EXPECT_EQ(machine.Depth(), 2);
  // Clearing unwinds from the top one state at a time, so A is resumed for a moment before it ends
  // too.
  machine.Clear();
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_THAT(log, ElementsAre("A start", "A pause", "B start", "B end", "C start", "C end",
                               "A resume", "A end"));
}

/// Leaves the stack from its own update, as the reactions of the games do.
class SelfPopping final : public StateMachine::State {
 public:
  SelfPopping(StateMachine& machine, bool& popped) : machine(machine), popped(popped) {}
  void Update() override {
    // The pop calls End at once, which sets the member read below. The machine must therefore keep
    // the popped state's memory until Update returns.
    machine.PopState();
    // Still alive until this update returns.
    popped = ended;
  }
  void End() override { ended = true; }

  StateMachine& machine;
  bool& popped;
  bool ended = false;
};

TEST(StateMachine, AStateMayLeaveFromItsOwnUpdate) {
  bool popped = false;
  StateMachine machine;
  machine.PushState(std::make_unique<SelfPopping>(machine, popped));
  machine.Update();
  EXPECT_TRUE(popped);
  EXPECT_EQ(machine.state(), nullptr);
}

/// Starts over from the callback of its end, as an owner that begins the next pattern does.
class Restarting final : public StateMachine::State {
 public:
  Restarting(StateMachine& machine, std::vector<std::string>& log) : machine(machine), log(log) {}
  // This push happens while the pop is still under way. The new state must end up on top, and the
  // state below stays paused: the log holds no resume for it.
  void End() override { machine.PushState(std::make_unique<Logged>("next", log)); }

  StateMachine& machine;
  std::vector<std::string>& log;
};

TEST(StateMachine, WhatAnEndStartsTakesTheTop) {
  std::vector<std::string> log;
  StateMachine machine;
  machine.PushState(std::make_unique<Logged>("below", log));
  machine.PushState(std::make_unique<Restarting>(machine, log));
  machine.PopState();
  machine.Update();
  EXPECT_THAT(log, ElementsAre("below start", "below pause", "next start", "next update"));
}

}  // namespace
}  // namespace brinko

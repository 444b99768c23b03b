/*
 * Pins down the order in which two state stacks, OWS and StateMachine, call their states. Logging
 * states write each call into one shared vector, and the tests compare that vector with the full
 * expected sequence, so an extra call fails as surely as a missing one. OWS is a component updated
 * by the driver's frames, while StateMachine is a plain object that the tests update by hand. In
 * both, only the top state is updated, a push pauses the state below, and a pop ends the top one
 * and resumes what it uncovers.
 */
#include "challenges/kit/state_stack.h"

#include <gmock/gmock.h>

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;

/// Writes each call it receives, with its name, into a shared log.
template <class State>
class Logging : public State {
 public:
  // The log is held by reference, so it must outlive every call the state can still receive.
  Logging(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void Start() override { log.push_back(name + " start"); }
  void End() override { log.push_back(name + " end"); }
  void Pause() override { log.push_back(name + " pause"); }
  void Resume() override { log.push_back(name + " resume"); }
  void Update() override { log.push_back(name + " update"); }

  std::string name;
  std::vector<std::string>& log;
};
using Logged = Logging<OWS::State>;
using Step = Logging<StateMachine::State>;

/// Pops itself on its first update and then calls back, as every state of the games does.
class Once final : public Logged {
 public:
  Once(std::string name, std::vector<std::string>& log, OWS::VoidCallback done)
      : Logged(std::move(name), log), done(std::move(done)) {}
  // The pop comes before the callback so that a state pushed by the callback lands on the resumed
  // one. The other way round, PopState would remove the new state. The callback is copied to a
  // local first, so calling it reads nothing from a state that has left the stack.
  void Update() override {
    Logged::Update();
    OWS::VoidCallback callback = done;
    parent->PopState();
    if (callback) callback();
  }
  OWS::VoidCallback done;
};

// Members are initialised in this order: the driver and the scene exist before the walker is
// created.
struct Machine {
  drive::Driver driver;
  Scene scene{"Test"};
  OWS& ows = Object::Create("Walker").Add<OWS>();
  std::vector<std::string> log;

  std::unique_ptr<Logged> Make(const std::string& name) {
    return std::make_unique<Logged>(name, log);
  }
};

TEST(StateStack, PushingPausesAndPoppingResumesWithoutRestarting) {
  Machine m;
  m.ows.PushState(m.Make("A"));
  m.ows.PushState(m.Make("B"));
  // One frame updates B alone, since A is paused beneath it.
  m.driver.Step();
  m.ows.PopState();
  m.driver.Step();
  EXPECT_THAT(m.log, ElementsAre("A start", "A pause", "B start", "B update", "B end", "A resume",
                                 "A update"));
  EXPECT_EQ(static_cast<Logged*>(m.ows.state())->name, "A");
  EXPECT_EQ(m.ows.Depth(), 1);

  // The first pop removes A and the second meets an empty stack, which must be harmless, as must
  // the frame stepped after it.
  m.ows.PopState();
  m.ows.PopState();
  EXPECT_EQ(m.ows.state(), nullptr);
  m.log.clear();
  m.driver.Step();
  EXPECT_TRUE(m.log.empty());
}

TEST(StateStack, ACallbackPushesTheNextMotionOverTheResumedStateAndTheDoneOneIsNotUpdatedAgain) {
  Machine m;
  m.ows.PushState(m.Make("idle"));
  m.ows.PushState(std::make_unique<Once>("walk", m.log, [&] {
    m.log.push_back("walked");
    m.ows.PushState(m.Make("turn"));
  }));
  m.log.clear();
  // In the first frame "walk" leaves and its callback pushes "turn" over "idle". The single "turn
  // update" belongs to the second frame, so a state pushed during an update waits for the next
  // one.
  m.driver.Step(2);
  EXPECT_THAT(m.log, ElementsAre("walk update", "walk end", "idle resume", "walked", "idle pause",
                                 "turn start", "turn update"));
  EXPECT_EQ(m.ows.Depth(), 2);
}

TEST(StateStack, ChangingAStateLeavesTheStackAloneAndWhatItsStartPushesStaysOnTop) {
  Machine m;
  // On an empty stack a change acts as a push, which brings the depth to 1.
  m.ows.ChangeState(m.Make("first"));
  EXPECT_THAT(m.log, ElementsAre("first start"));
  EXPECT_EQ(m.ows.Depth(), 1);
  m.ows.PushState(m.Make("A"));
  // A ends and B starts, but "first" is neither resumed nor paused again, because the change never
  // uncovers it.
  m.ows.ChangeState(m.Make("B"));
  EXPECT_EQ(m.ows.Depth(), 2);

  // A state that begins by pushing a motion: the motion runs over it, and resumes it when done.
  struct Leading final : Logged {
    using Logged::Logged;
    // C must already be on the stack when its Start runs: "led" then goes on top of it, C is
    // paused, and the depth becomes 3 with "first", "C" and "led".
    void Start() override {
      Logged::Start();
      parent->PushState(std::make_unique<Logged>("led", log));
    }
  };
  m.ows.ChangeState(std::make_unique<Leading>("C", m.log));
  EXPECT_EQ(m.ows.Depth(), 3);
  m.ows.PopState();
  m.driver.Step();
  EXPECT_THAT(m.log,
              ElementsAre("first start", "first pause", "A start", "A end", "B start", "B end",
                          "C start", "C pause", "led start", "led end", "C resume", "C update"));
}

TEST(StateStack, AWaitRunsOnTheScaledClockAndAnEmptyCallbackIsSkipped) {
  Machine m;
  m.ows.PushState(m.Make("idle"));
  m.ows.PushState(std::make_unique<OWS::WaitState>(1.0f, nullptr));
  // The wait of 1 s is still there at 0.95 s and gone at 1.05 s, with a null callback that must
  // not be called.
  m.driver.Wait(0.95f);
  EXPECT_EQ(m.ows.Depth(), 2);
  m.driver.Wait(0.1f);
  EXPECT_EQ(m.ows.Depth(), 1);

  int calls = 0;
  // Even a wait of no length does not end while the clock stands still: five frames at scale 0
  // leave it in place, and the first frame at scale 1 ends it.
  m.ows.PushState(std::make_unique<OWS::WaitState>(0.0f, [&] { ++calls; }));
  Time::SetScale(0);
  m.driver.Step(5);
  EXPECT_EQ(calls, 0);
  // The scale is set through a static call, not on this machine, so it is put back to 1 here.
  Time::SetScale(1);
  m.driver.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(static_cast<Logged*>(m.ows.state())->name, "idle");
}

TEST(StateMachine, PausesAndResumesWithoutStartingAgain) {
  std::vector<std::string> log;
  StateMachine machine;
  // Popping and updating an empty machine do nothing, and leave it ready for the first push.
  machine.PopState();
  machine.Update();
  machine.PushState(std::make_unique<Step>("A", log));
  machine.PushState(std::make_unique<Step>("B", log));
  machine.Update();
  machine.PopState();
  machine.Update();
  EXPECT_THAT(log, ElementsAre("A start", "A pause", "B start", "B update", "B end", "A resume",
                               "A update"));
}

TEST(StateMachine, ChangeReplacesOnlyTheTop) {
  std::vector<std::string> log;
  StateMachine machine;
  machine.PushState(std::make_unique<Step>("A", log));
  machine.PushState(std::make_unique<Step>("B", log));
  machine.ChangeState(std::make_unique<Step>("C", log));
  EXPECT_EQ(machine.Depth(), 2);
  // Clear takes the states off one by one from the top, so A is resumed for a moment after C ends
  // and before it ends itself.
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
    // PopState calls End before it returns, so the flag read next is already true. Reading it also
    // needs this object, which has just left the stack, to still exist.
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
  // Pushes while the pop that called it is still under way, so the machine has to cope with a
  // stack that grows during End.
  void End() override { machine.PushState(std::make_unique<Step>("next", log)); }

  StateMachine& machine;
  std::vector<std::string>& log;
};

// The log has no "below resume": "next" is on top when the pop finishes, so the state below stays
// paused and only "next" is updated.
TEST(StateMachine, WhatAnEndStartsTakesTheTop) {
  std::vector<std::string> log;
  StateMachine machine;
  machine.PushState(std::make_unique<Step>("below", log));
  machine.PushState(std::make_unique<Restarting>(machine, log));
  machine.PopState();
  machine.Update();
  EXPECT_THAT(log, ElementsAre("below start", "below pause", "next start", "next update"));
}

}  // namespace
}  // namespace brinko::kit

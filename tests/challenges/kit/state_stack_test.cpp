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
class Logged : public OWS::State {
 public:
  Logged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void Start() override { log.push_back(name + " start"); }
  void End() override { log.push_back(name + " end"); }
  void Pause() override { log.push_back(name + " pause"); }
  void Resume() override { log.push_back(name + " resume"); }
  void Update() override { log.push_back(name + " update"); }

  std::string name;
  std::vector<std::string>& log;
};

/// Pops itself on its first update and then calls back, as every state of the games does.
class Once final : public Logged {
 public:
  Once(std::string name, std::vector<std::string>& log, OWS::VoidCallback done)
      : Logged(std::move(name), log), done(std::move(done)) {}
  void Update() override {
    Logged::Update();
    OWS::VoidCallback callback = done;
    parent->PopState();
    if (callback) callback();
  }
  OWS::VoidCallback done;
};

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
  m.driver.Step();
  m.ows.PopState();
  m.driver.Step();
  EXPECT_THAT(m.log, ElementsAre("A start", "A pause", "B start", "B update", "B end", "A resume",
                                 "A update"));
  EXPECT_EQ(static_cast<Logged*>(m.ows.Current())->name, "A");
  EXPECT_EQ(m.ows.Paused(), 0u);

  m.ows.PopState();
  m.ows.PopState();
  EXPECT_EQ(m.ows.Current(), nullptr);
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
  m.driver.Step(2);
  EXPECT_THAT(m.log, ElementsAre("walk update", "walk end", "idle resume", "walked", "idle pause",
                                 "turn start", "turn update"));
  EXPECT_EQ(m.ows.Paused(), 1u);
}

TEST(StateStack, ChangingAStateStartsItBeforeItIsCurrentAndLeavesTheStackAlone) {
  Machine m;
  OWS::State* seenInStart = reinterpret_cast<OWS::State*>(1);
  struct Peek final : OWS::State {
    OWS::State** seen;
    explicit Peek(OWS::State** seen) : seen(seen) {}
    void Start() override { *seen = parent->Current(); }
  };
  m.ows.ChangeState(std::make_unique<Peek>(&seenInStart));
  EXPECT_EQ(seenInStart, nullptr);
  EXPECT_NE(m.ows.Current(), nullptr);
  m.ows.PushState(m.Make("A"));
  m.ows.ChangeState(m.Make("B"));
  EXPECT_THAT(m.log, ElementsAre("A start", "A end", "B start"));
  EXPECT_EQ(m.ows.Paused(), 1u);
}

TEST(StateStack, AWaitRunsOnTheScaledClockAndAnEmptyCallbackIsSkipped) {
  Machine m;
  m.ows.PushState(m.Make("idle"));
  m.ows.PushState(std::make_unique<OWS::WaitState>(1.0f, nullptr));
  m.driver.Wait(0.95f);
  EXPECT_EQ(m.ows.Paused(), 1u);
  m.driver.Wait(0.1f);
  EXPECT_EQ(m.ows.Paused(), 0u);

  int calls = 0;
  m.ows.PushState(std::make_unique<OWS::WaitState>(0.0f, [&] { ++calls; }));
  Time::SetScale(0);
  m.driver.Step(5);
  EXPECT_EQ(calls, 0);
  Time::SetScale(1);
  m.driver.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(static_cast<Logged*>(m.ows.Current())->name, "idle");
}

}  // namespace
}  // namespace brinko::kit

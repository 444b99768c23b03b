/*
 * Probes write each lifecycle hook they receive into one shared list, and the tests compare that
 * list with the expected order. Adding a component to an active object wakes and enables it on the
 * spot, while start and update wait for World::Step. The tests then vary what surrounds a
 * component: inactive parents, scene loads, destruction, copies, templates and errors. Because the
 * list keeps growing, a test empties it wherever only later hooks are of interest.
 */
#include <gmock/gmock.h>

#include "platform/scene/event.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ready_ahead.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lives at file scope and so outlasts each fixture; SetUp clears it to keep one test's hooks out
// of the next.
std::vector<std::string> calls;

// Hands over the list and leaves it empty, so the next expectation sees new hooks alone.
std::vector<std::string> TakeCalls() {
  return std::exchange(calls, {});
}

class Probe final : public Component {
 public:
  // Add wakes the component before its caller can assign a label, so such early hooks are logged
  // as "unset".
  std::string label = "unset";
  Ref<Probe> partner;
  Event<int> pressed;
  int total = 0;

  // The weight is fixed when the event is bound and the amount comes from Emit: weight 10 and
  // Emit(2) add 20.
  void Count(int weight, int amount) { total += weight * amount; }

 private:
  void Wake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* hook) const { calls.push_back(label + " " + hook); }
};

class Lifetimes : public testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  World world;
};

TEST_F(Lifetimes, AComponentWakesAtOnceAndStartsAfterItsCreatorSetItsFields) {
  Probe& probe = Object::Create("a").Add<Probe>();
  probe.label = "a";
  world.Step();
  // Disabling is logged at once and the step after it adds nothing. Enabling again brings an
  // enable and an update but no second start.
  probe.SetEnabled(false);
  world.Step();
  probe.SetEnabled(true);
  world.Step();
  EXPECT_THAT(calls, ElementsAre("unset wake", "unset enable", "a start", "a update", "a disable",
                                 "a enable", "a update"));
}

TEST_F(Lifetimes, UnderAnInactiveObjectItWakesOnActivation) {
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  parent.AddChild("child").Add<Probe>().label = "a";
  world.Step();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(FindObject("child"));
  parent.SetActive(true);
  // There is no step before this check: activation itself wakes the child, by then labelled.
  EXPECT_THAT(calls, ElementsAre("a wake", "a enable"));
  EXPECT_TRUE(FindObject("parent/child"));
}

TEST_F(Lifetimes, ASceneWakesWholeBeforeAnyStartAndSparesKeptObjects) {
  Scenes::Register("Next", [](Scene& scene) {
    scene.AddRoot("a").Add<Probe>().label = "a";
    scene.AddRoot("b").Add<Probe>().label = "b";
  });
  const Ref<Object> old = Object::Create("old");
  const Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Next");
  // Holds the load at 0.9, with the old scene still alive, however many frames pass.
  load->allowActivation = false;
  world.StepFrames(10);
  EXPECT_TRUE(old);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);

  load->allowActivation = true;
  // Two frames bring one update for each probe, so one of them passes without updating the new
  // roots.
  world.StepFrames(2);
  EXPECT_THAT(calls, ElementsAre("a wake", "a enable", "b wake", "b enable", "a start", "b start",
                                 "a update", "b update"));
  EXPECT_EQ(Scenes::Current(), "Next");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(Lifetimes, DestructionWaitsForTheEndOfTheFrameAndLeavesReferencesAbsent) {
  Object& parent = Object::Create("parent");
  const Ref<Object> child = parent.AddChild("child");
  const Ref<Probe> probe = child->AddChild("inner").Add<Probe>();
  parent.AddChild("sibling");
  world.Step();
  calls.clear();

  // The child keeps its place at index 0 until the frame ends, which is why the sibling is still
  // found at index 1. Its probe even gets one more update before it is disabled and destroyed.
  child->Destroy();
  EXPECT_EQ(parent.Child(1).name, "sibling");
  EXPECT_TRUE(probe);
  world.Step();
  EXPECT_THAT(calls, ElementsAre("unset update", "unset disable", "unset destroy"));
  EXPECT_EQ(parent.ChildCount(), 1);

  // New objects take over the freed slots.
  Object::Create("x").AddChild("y").Add<Probe>();
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  // An absent reference throws when used, and so does a child index past the end; neither is
  // quietly ignored.
  EXPECT_THROW(probe->SetEnabled(false), ScriptError);
  EXPECT_THROW(parent.Child(1), ScriptError);
}

TEST_F(Lifetimes, ACopyPointsIntoItselfAndStartsAfresh) {
  Probe& outside = Object::Create("outside").Add<Probe>();
  Object& original = Object::Create("card");
  Probe& first = original.Add<Probe>();
  Probe& second = original.AddChild("face").Add<Probe>();
  // One reference stays inside the copied tree and one leaves it. In the copy the first must lead
  // to the copy's own face and the second still to the outside probe.
  first.partner = second;
  second.partner = outside;
  first.pressed.Bind(second, &Probe::Count, 10);
  first.pressed.Bind(outside, &Probe::Count, 1);
  first.pressed.Connect(outside, [&](int) { outside.total += 1000; });
  world.Step();
  original.SetActive(false);
  calls.clear();

  // The copy is made under the inactive original, yet has one child: it does not contain itself.
  // Moved out to the root it stays asleep, being inactive in its own right.
  Object& copy = original.Copy(original);
  EXPECT_EQ(copy.name, "card(Clone)");
  EXPECT_EQ(copy.ChildCount(), 1);
  copy.SetParent({}, Keep::Local);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  copy.SetActive(true);
  world.Step();
  EXPECT_EQ(std::ranges::count(calls, "unset wake"), 2);
  EXPECT_EQ(std::ranges::count(calls, "unset start"), 2);

  const Ref<Probe> face = copy.Find("face")->Get<Probe>();
  EXPECT_EQ(copy.Get<Probe>()->partner, face);
  EXPECT_EQ(face->object, copy.Find("face"));
  EXPECT_EQ(face->partner.Get(), &outside);
  // Bindings are copied and led to the new face, listeners from Connect are not: the face gets 10
  // * 2 = 20 and outside 1 * 2 = 2, without the listener's 1000.
  copy.Get<Probe>()->pressed.Emit(2);
  EXPECT_EQ(face->total, 20);
  EXPECT_EQ(second.total, 0);
  EXPECT_EQ(outside.total, 2);
}

TEST_F(Lifetimes, ATemplateIsWholeBeforeItWakes) {
  Templates::Register("Prefabs/Card", [](Object& root) { root.Add<Probe>().label = "a"; });
  // Lookup ignores case and a doubled slash but needs the whole path, so "Card" alone finds
  // nothing. The clone takes its name from the registered spelling.
  EXPECT_EQ(Templates::Find("prefabs//CARD")->Instantiate().name, "Card(Clone)");
  EXPECT_THAT(calls, ElementsAre("a wake", "a enable"));
  EXPECT_FALSE(Templates::Find("Card"));
}

TEST_F(Lifetimes, AnErrorInOneComponentLeavesTheOthersRunning) {
  struct Faulty final : Component {
    Ref<Object> absent;
    // The reference was never set, so each update throws.
    void Update() override { absent->SetActive(false); }
  };
  Object& object = Object::Create("a");
  object.Add<Faulty>();
  object.Add<Probe>();
  const ExpectedErrors errors;
  world.StepFrames(2);
  EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("Faulty"), HasSubstr("absent")));
  EXPECT_EQ(std::ranges::count(calls, "unset update"), 2);
}

class Board final : public Component, public ReadyAhead {
 public:
  std::string label = "board";

 private:
  void MakeReady() override { calls.push_back(label + " ready"); }
  void Start() override { calls.push_back(label + " start"); }
};

// What the frame that builds a scene makes ready is not made again, and what comes later, copies
// too, is made ready before its first-frame call: a game's `Start` finds its first board dealt.
TEST_F(Lifetimes, ABoardIsMadeReadyOnceAndBeforeItStarts) {
  Board& built = Object::Create("built").Add<Board>();
  built.label = "built";
  // Readied by hand before the first step, so the frame must go straight to its start. The other
  // board is readied by the frame, just before its own start.
  built.MakeReadyOnce();
  Board& later = Object::Create("later").Add<Board>();
  later.label = "later";
  world.StepFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("built ready", "built start", "later ready", "later start"));

  // The copy carries the label but not the fact of having been readied, so it is made ready again.
  later.object->Copy();
  world.StepFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("later ready", "later start"));
}

}  // namespace
}  // namespace brinko

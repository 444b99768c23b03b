/*
 * Steps a small world frame by frame and reads where the animator has put the toy's parts. The
 * fixture builds a controller with one layer of three states, and Start attaches it, so what a
 * test adds to the controller has to come before Start. Sixty frames make a second, which makes 30
 * frames half of either fixture clip. The last two tests sample a curve and parse conditions
 * without a world.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

using ::testing::ElementsAre;

/// A toy that rests at x = 5. "go" makes it slide for one second, or spin when "id" is 1.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    body.SetLocalPosition({5, 0, 0});
    // Relative adds the keys to the rest position: halfway through, the body is at (5, 3, 0) and
    // not at (0, 3, 0).
    slide->Position("body", {{0, Vec3(0)}, {1, {0, 6, 0}}}).With(Interpolation::Linear).Relative();
    spin->Rotation("body", {{0, Vec3(0)}, {1, {0, 720, 0}}}).With(Interpolation::Linear);
    layer.State("idle").State("slide", slide).State("spin", spin);
    // The order matters: both transitions accept "go" from idle, and the first whose condition
    // holds is taken. Listed the other way round, "spin" would not be reached.
    layer.When("id == 1, go", "idle", "spin").When("go", "idle", "slide");
    layer.After("slide", "idle").After("spin", "idle");
  }

  Animator& Start() { return toy.Add<Animator>(controller); }

  // Comes first because the toy is created during the initialisation of the members and needs a
  // world by then.
  World world;
  Object& toy = Object::Create("toy");
  Object& body = toy.AddChild("body");
  Asset<AnimationClip> slide = MakeAsset<AnimationClip>("slide");
  Asset<AnimationClip> spin = MakeAsset<AnimationClip>("spin");
  Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
  AnimatorLayer& layer = controller->AddLayer("Toy State");
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesIt) {
  // Lets "type" stand for "id", so the value set under that name below has to satisfy the
  // condition on "id".
  controller->aliases["type"] = "id";
  Animator& animator = Start();
  animator.SetTrigger("unknown");
  animator.SetTrigger("go");
  world.StepFrames(30);
  EXPECT_TRUE(animator.IsInState("Toy State.slide"));
  EXPECT_FALSE(animator.IsInState("Other State.slide"));
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 1e-4f);
  EXPECT_FALSE(animator.GetBool("go"));

  animator.SetInteger("type", 1);
  animator.SetTrigger("go");
  world.StepFrames(30);
  EXPECT_TRUE(animator.IsInState("slide"));
  // The slide has no transition on "go", so the trigger stays set until the layer is back in idle.
  EXPECT_TRUE(animator.GetBool("go"));
  world.StepFrames(11);
  EXPECT_TRUE(animator.IsInState("spin"));
  // 720 degrees in 60 frames are 12 a frame, so 120 degrees show that the spin has run for ten of
  // these eleven frames.
  EXPECT_NEAR(body.LocalEuler().y, 120, 0.1f);
  world.StepFrames(120);
  EXPECT_TRUE(animator.IsInState("idle"));
}

TEST_F(AnimatorTest, APropertyGoesBackAndIsThenLeftAlone) {
  Start().Play("slide");
  world.StepFrames(30);
  EXPECT_NEAR(glm::distance(body.LocalPosition(), Vec3(5, 3, 0)), 0, 1e-4f);
  world.StepFrames(40);
  // The clip ends at y = 6, but once the state is left the body returns to its rest position.
  EXPECT_EQ(body.LocalPosition(), Vec3(5, 0, 0));
  // Idle animates nothing, so a position set from outside now must survive the next frame.
  body.SetLocalPosition({9, 0, 0});
  world.Step();
  EXPECT_EQ(body.LocalPosition().x, 9);
}

TEST_F(AnimatorTest, ACrossFadeMixesBothStatesAndReportsTheOneBeingLeft) {
  Animator& animator = Start();
  animator.CrossFade("slide", 1);
  world.StepFrames(30);
  EXPECT_TRUE(animator.IsInState("idle"));
  EXPECT_TRUE(animator.NextState().IsName("slide"));
  // Halfway through the fade the slide has reached y = 3 with a weight of one half, and idle holds
  // 0, which makes 1.5.
  EXPECT_NEAR(body.LocalPosition().y, 1.5f, 1e-3f);
  world.StepFrames(30);
  EXPECT_TRUE(animator.IsInState("slide"));
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, EventsComeOnceALapBetweenEntryAndExit) {
  slide->loop = true;
  // Added in the wrong order on purpose: events must come by their time in the clip.
  slide->AddEvent(1, "end");
  slide->AddEvent(0, "start");
  layer.transitions.clear();
  layer.When("open == true", "", "slide").When("open == false", "slide", "idle");
  Animator& animator = Start();
  std::vector<std::string> heard;
  animator.clipEvent.Connect([&](std::string name) { heard.push_back(name); });
  animator.stateEntered.Connect([&](std::string name) { heard.push_back("+" + name); });
  animator.stateExited.Connect([&](std::string name) { heard.push_back("-" + name); });

  animator.SetBool("open", true);
  // A lap and a half: "start" is heard at the beginning of both laps, but "end" just once.
  world.StepFrames(90);
  animator.SetBool("open", false);
  world.Step();
  EXPECT_THAT(heard, ElementsAre("+slide", "start", "end", "start", "-slide", "+idle"));
}

// However many laps its time has summed, a looping clip shows the very same pose at the same frame
// of each lap: a view that keeps the pictures of a lap finds them again in the next.
TEST_F(AnimatorTest, EveryLapOfALoopShowsTheSamePoses) {
  // 4.8 seconds at sixty frames a second.
  constexpr int kLap = 288;
  auto sway = MakeAsset<AnimationClip>("sway");
  sway->Rotation("body", {{0, Vec3(0)}, {2.4f, {0, 0, 7}}, {4.8f, Vec3(0)}});
  sway->Scale("body", {{0, Vec3(1)}, {1.2f, Vec3(1.03f)}, {2.4f, Vec3(1)}});
  sway->loop = true;
  layer.State("sway", sway);
  Start().Play("sway");
  const auto lap = [&] {
    std::vector<std::pair<Quat, Vec3>> poses;
    for (int frame = 0; frame < kLap; ++frame) {
      world.Step();
      poses.emplace_back(body.LocalRotation(), body.LocalScale());
    }
    return poses;
  };
  const auto first = lap();
  for (int later = 1; later < 12; ++later) {
    const auto poses = lap();
    // Compared exactly and not with a tolerance, because even a tiny drift in the summed time
    // would give a different pose.
    for (int frame = 0; frame < kLap; ++frame)
      ASSERT_TRUE(poses[frame] == first[frame]) << "lap " << later << ", frame " << frame;
  }
}

TEST_F(AnimatorTest, SpeedAndDisablingHoldThePoseButDeactivatingStartsOver) {
  Animator& animator = Start();
  animator.Play("slide");
  animator.speed = 2;
  // Fifteen frames at double speed are worth thirty, so y is 3. Neither the 60 frames while
  // disabled nor the 60 at speed zero may change that.
  world.StepFrames(15);
  animator.SetEnabled(false);
  world.StepFrames(60);
  animator.SetEnabled(true);
  animator.speed = 0;
  world.StepFrames(60);
  EXPECT_NEAR(body.LocalPosition().y, 3, 1e-3f);

  // Unlike disabling, this throws the state away: the layer starts again in idle with the body at
  // rest.
  toy.SetActive(false);
  toy.SetActive(true);
  world.Step();
  EXPECT_TRUE(animator.IsInState("idle"));
  EXPECT_EQ(body.LocalPosition().y, 0);
}

TEST_F(AnimatorTest, ACopyStartsAfreshAndMovesItsOwnObjects) {
  Start().Play("slide");
  world.StepFrames(30);
  Object& copy = toy.Copy();
  // The original is at y = 3 when it is copied, but the copy has its body at the rest position.
  EXPECT_EQ(copy.Child(0).LocalPosition().y, 0);
  copy.Get<Animator>()->Play("slide");
  world.StepFrames(10);
  // Ten frames of the slide are worth 1, while the original has gone on to its fortieth frame and
  // y = 4.
  EXPECT_NEAR(copy.Child(0).LocalPosition().y, 1, 1e-3f);
  EXPECT_NEAR(body.LocalPosition().y, 4, 1e-3f);
}

TEST_F(AnimatorTest, ALaterLayerOverridesAndSwappingTheControllerRestores) {
  Object& panel = toy.AddRectChild("panel");
  auto overlay = MakeAsset<AnimationClip>("overlay");
  overlay->Position("body", {{0, Vec3(7)}});
  // No child has this name; the track must simply have no effect.
  overlay->Position("nowhere", {{0, Vec3(7)}});
  overlay->AnchoredPosition("panel", {{0, {3, 4}}});
  overlay->Active("panel", {{0, true}, {0.25f, false}});
  // The state is the only one in its layer and runs without being played. Its layer comes later,
  // so its position replaces the one from the slide.
  controller->AddLayer("Top").State("overlay", overlay);
  Animator& animator = Start();
  animator.Play("slide");
  world.StepFrames(30);
  EXPECT_EQ(body.LocalPosition(), Vec3(7));
  EXPECT_EQ(panel.Rect().AnchoredPosition(), Vec2(3, 4));
  EXPECT_FALSE(panel.IsActiveSelf());

  animator.SetController(nullptr);
  // The restoring is checked after one more frame: the body's position and the panel's active flag
  // must both be back.
  world.Step();
  EXPECT_EQ(body.LocalPosition(), Vec3(5, 0, 0));
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_FALSE(animator.IsInState("slide"));
}

TEST(AnimationTrackTest, ASmoothCurveKeepsMovingThroughKeysAndNeverOvershoots) {
  AnimationClip clip("rise");
  const AnimationTrack& track = clip.Value("", {}, {{0, 0}, {1, 1}, {2, 9}, {3, 9}});
  // The curve must still rise faster than 1 per second at the key; one that came to rest at each
  // key would hardly move here.
  EXPECT_GT(track.Sample(1.01f).x - track.Sample(0.99f).x, 0.02f);
  // The last two keys are equal, so a curve that shot past 9 would have to fall again and break
  // the order. The samples also run on past the last key.
  for (float time = 0; time < 4; time += 0.05f) {
    EXPECT_LE(track.Sample(time).x, track.Sample(time + 0.05f).x + 1e-5f);
  }
}

TEST(AnimatorConditionTest, RefusesWhatIsNotACondition) {
  // Each text breaks one rule: no spaces round the operator, a single equals sign, a word for a
  // number, a missing comma and an empty term.
  for (const char* text : {"id==1", "id = 1", "id == one", "id == 1 go", "go,,id == 1"}) {
    EXPECT_THROW(AnimatorCondition::Parse(text), ScriptError) << text;
  }
}

}  // namespace
}  // namespace brinko

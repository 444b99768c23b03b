/*
 * Plays a looping state on an animator and checks when callbacks tied to times within that state
 * are fired. Nothing fires by itself: the world is stepped first, then Update compares the state's
 * time with the events, so what matters is how far time has moved between two checks.
 */
#include "experiences/catalogue/animation_state_events.h"

#include <gtest/gtest.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

TEST(AnimationStateEvents, EachEventFiresOnceAnEntryPassesItsTimeInTheOrderGiven) {
  World world;
  const auto jump = MakeAsset<AnimationClip>("jump", true);
  jump->Position("", {{0, Vec3(0)}, {2, Vec3(0, 1, 0)}});
  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer("Yeti State").State("idle").State("jump", jump);
  Object& yeti = Object::Create("yeti");
  Animator& animator = yeti.Add<Animator>(controller);
  AnimationStateEvents events(animator, "jump");
  std::vector<std::string> fired;
  for (const auto& [seconds, name] :
       std::vector<std::pair<float, std::string>>{{0, "start"}, {1.5f, "a"}, {1.6f, "b"}}) {
    events.AddEvent(seconds, [&fired, name] { fired.push_back(name); });
  }

  world.StepSeconds(1);
  events.Update();
  EXPECT_TRUE(fired.empty()) << "nothing while another state plays";
  animator.Play("jump");
  // 1.4 s is short of both later events. The next 0.3 s makes 1.7, so a single check passes 1.5
  // and 1.6 and must fire "a" before "b".
  world.StepSeconds(1.4f);
  events.Update();
  EXPECT_TRUE(fired.empty());
  world.StepSeconds(0.3f);
  events.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
  // The state loops, but its time keeps growing.
  world.StepSeconds(2);
  // At 3.7 s the two-second clip is at 1.7 for the second time, yet neither event fires again.
  events.Update();
  EXPECT_EQ(fired.size(), 2u);

  // Entered afresh, it fires again from the first check of the new entry.
  animator.Play("idle");
  world.Step();
  animator.Play("jump");
  world.Step();
  events.Update();
  world.StepSeconds(1.8f);
  events.Update();
  // "start", set at 0, is missing from both entries: no check finds the state before that time has
  // passed.
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "a", "b"}));
}

}  // namespace
}  // namespace brinko

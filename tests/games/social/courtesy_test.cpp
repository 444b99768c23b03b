/*
 * Checks the parts of the courtesy games one by one: the choice of balloons, the catching zone,
 * the greeting by time of day, the alarm clock, the movers and an object that grows near its
 * target. Most tests build bare objects in an empty scene, set the fields that a scene would fill
 * in, and call the component's handlers directly or let the driver run frames. The driver comes
 * before the scene and its objects in those tests.
 */
#include <gmock/gmock.h>

#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/answer_bubbles.h"
#include "games/social/courtesy/balloons.h"
#include "games/social/courtesy/bedroom.h"
#include "games/social/courtesy/characters.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "tools/drive/driver/driver.h"

namespace brinko::courtesy {
namespace {

TEST(BalloonExamples, AnotherKindIsFoundEvenWhenTheDrawsCannot) {
  Random::Seed(3);
  for (int n = 3; n <= 6; ++n) {
    const int other = OtherExample(0, n);
    EXPECT_NE(other, 0);
    // A draw gives a kind below the last one; the last, n - 1, is kept for when the draws fail.
    // With n = 3 the draws offer 0 and 1, and only 1 differs from the chosen 0.
    EXPECT_LT(other, n - 1);
  }
  // Two kinds: the draws only ever give the chosen one, and the other is the last kind.
  EXPECT_EQ(OtherExample(0, 2), 1);
  // With a single kind the last one is the chosen one itself, so there is no other and the result
  // is -1.
  EXPECT_EQ(OtherExample(0, 1), -1);
}

TEST(BalloonStand, CyclesColoursAndShapesAndOffersFourNeighbours) {
  drive::Driver driver;
  Scene scene("Test");
  // The template must be registered before the definitions below look it up by name.
  Templates::Register("Test/courtesy_balloon", [](Object&) {});
  BalloonGenerator& stand = Object::Create("Stand").Add<BalloonGenerator>();
  stand.rx = 4;
  stand.ry = 3;
  // No random offsets, so that a balloon's place can be compared exactly.
  stand.rands = 0;
  stand.randz = 0;
  stand.colors = {{Phrases::Red, Color::Hex(0xff0000)},
                  {Phrases::Blue, Color::Hex(0x0000ff)},
                  {Phrases::Green, Color::Hex(0x00ff00)}};
  stand.balloon_def = std::vector<BalloonGenerator::BalloonDef>(3);
  for (BalloonGenerator::BalloonDef& def : stand.balloon_def)
    def.prefab = Templates::Find("Test/courtesy_balloon");
  stand.Generate();
  // One balloon for each cell of the 4 by 3 grid.
  ASSERT_EQ(stand.generated.size(), 12u);
  std::vector<int> offered;
  for (const Ref<BalloonMagicWords>& one : stand.sel) {
    // There are as many colours as shapes, so both cycles advance together and their indices stay
    // equal.
    EXPECT_EQ(one->color_id, one->shape_id);
    offered.push_back(one->color_id);
  }
  // Four neighbours of the cycle: three colours, one of them twice.
  std::ranges::sort(offered);
  // `unique` drops only neighbouring doubles, hence the sort. Offers of 0, 1, 2, 0 become 0, 0, 1,
  // 2, and the distance to the start of the leftover range is 3, the number of different colours.
  EXPECT_EQ(std::ranges::unique(offered).begin() - offered.begin(), 3);
  // The first column of four stands at 0.4 * (0 - 2) = -0.8, so the row is laid out around the
  // stand.
  EXPECT_EQ(stand.generated.front()->object->LocalPosition().x, 0.4f * (0 - 4 * 0.5f));
}

TEST(CatchingZone, KeepsItsOwnBalloonOnly) {
  drive::Driver driver;
  Scene scene("Test");
  Object& zone = Object::Create("Zone");
  zone.SetPosition({1, 2, 3});
  ChallengeLevel3a& catcher = zone.Add<ChallengeLevel3a>();
  Object& mine = Object::Create("Mine");
  BalloonDrag& held = mine.Add<BalloonDrag>();
  // Held by the finger at first, so that the zone can be seen to take it out of the hand.
  held.isTouched = true;
  Object& stray = Object::Create("Stray");
  catcher.snappingObject = mine;
  // The handler is called with the collider directly; no physics has to bring the two together.
  // The stray balloon must stay at the origin, where it was created.
  catcher.OnTriggerEnter(stray.Add<SphereCollider>(0.1f));
  EXPECT_EQ(stray.Position(), Vec3(0));
  catcher.OnTriggerEnter(mine.Add<SphereCollider>(0.1f));
  EXPECT_EQ(mine.Position(), zone.Position());
  EXPECT_TRUE(held.isExample);
  EXPECT_FALSE(held.isTouched);
}

TEST(GreetingByTimeOfDay, DrawsDayOrNightAndTakesTheBubbleOfThatTime) {
  drive::Driver driver;
  Scene scene("Test");
  int nights = 0;
  for (int draw = 0; draw < 200; ++draw) {
    Object& target = Object::Create("Target");
    AnswerBubble& answer = target.Add<AnswerBubble>();
    ChallengeInterLin1& greeting = target.Add<ChallengeInterLin1>();
    greeting.answerBubble = answer;
    // Bubble and target both stand at the origin, well within this distance, so the time of day
    // alone decides the answer.
    greeting.maxDistance = 10;
    greeting.Start();
    nights += greeting.timeOfDay() == TimeOfDay::Night;
    Object& bubble = Object::Create("Bubble");
    BtnDragable& other = bubble.Add<BtnDragable>();
    other.timeOfDay = greeting.timeOfDay() == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day;
    // The same bubble is tried twice, first with the wrong time and then with the right one, so a
    // refusal must leave it free to be placed later.
    greeting.CheckAnswer(other);
    EXPECT_FALSE(other.placed);
    other.timeOfDay = greeting.timeOfDay();
    greeting.CheckAnswer(other);
    EXPECT_TRUE(other.placed);
    target.Destroy();
    bubble.Destroy();
    driver.Step();
  }
  // A fair draw gives about 100 nights in 200 with a standard deviation near 7, so these bounds
  // lie more than four deviations away and chance alone hardly ever crosses them.
  EXPECT_GT(nights, 70);
  EXPECT_LT(nights, 130);
}

TEST(AlarmClock, StopsOnceWhenTappedAndLeavesTheRingingAtItsVolume) {
  drive::Driver driver;
  Scene scene("Test");
  Object& clock = Object::Create("Clock");
  clock.Add<AudioSource>();
  Clock& alarm = clock.Add<Clock>();
  int stopped = 0;
  alarm.customEvent.Connect(alarm, [&] { ++stopped; });
  driver.Wait(1);
  // Read after a second of ringing, just before the stop, since it is this volume that must be
  // left as it is.
  const float volume = clock.Get<AudioSource>()->volume;
  alarm.OnPressClick();
  // A second stop in the same frame, before the component is gone, must not raise the event again.
  alarm.TurnOff();
  driver.Step();
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(clock.Get<Clock>());
  EXPECT_EQ(clock.Rotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(clock.Get<AudioSource>()->volume, volume);
}

TEST(Movers, ACurveEndsOnItsLastPointAndAStraightMoveToWhereItIsCallsBackAtOnce) {
  drive::Driver driver;
  Scene scene("Test");
  Object& flying = Object::Create("Flying");
  MovToQ& curve = flying.Add<MovToQ>();
  curve.vel = 2;
  int arrived = 0;
  curve.GoTo({0, 1, 0}, {1, 1, 0}, {1, 0, 0}, [&] { ++arrived; });
  driver.Wait(1);
  EXPECT_EQ(arrived, 1);
  // Compared exactly: the curve has to be set on its end point, not merely come near it.
  EXPECT_EQ(flying.Position(), Vec3(1, 0, 0));
  MovTo& straight = flying.Add<MovTo>();
  // The way has no length here, yet the callback must still run. The shared counter going from 1
  // to 2 also shows that the curve did not report its arrival again.
  straight.GoTo(flying.Position(), [&] { ++arrived; });
  driver.Step();
  EXPECT_EQ(arrived, 2);
  EXPECT_FALSE(straight.mov);
}

}  // namespace
}  // namespace brinko::courtesy

namespace brinko::courtesy {
namespace {

TEST(GrowingNearATarget, ShrinksTowardsItsSmallestWhileTheParticlesStillShow) {
  drive::Driver driver;
  Scene scene("Test");
  Object& target = Object::Create("Totem");
  Object& grower = Object::Create("Grower");
  // Three distances are tried: at 12 the object shrinks while particles show, at 20 the particles
  // stop, and at 3 it grows to full size.
  grower.SetPosition({12, 0, 0});
  getObjectDistance& growing = grower.Add<getObjectDistance>();
  growing.target = target;
  growing.scaleStart = 0.2f;
  growing.scaleBase = 0.8f;
  growing.totemParticles = target.Add<ParticleSystem>();
  driver.Step();
  driver.Wait(0.5f);
  EXPECT_NEAR(growing.distanceToTotem, 12, 1e-4f);
  EXPECT_LT(growing.scaleBase, 0.8f);
  // Shrinking is gradual, so after half a second the scale lies between its start of 0.8 and the
  // floor `scaleStart`, which it must never pass.
  EXPECT_GE(growing.scaleBase, 0.2f);
  driver.Wait(2);
  EXPECT_EQ(growing.scaleBase, 0.2f);
  EXPECT_EQ(growing.totemParticles->rate, 15);
  grower.SetPosition({20, 0, 0});
  driver.Step();
  EXPECT_EQ(growing.totemParticles->rate, 0);
  grower.SetPosition({3, 0, 0});
  driver.Wait(3);
  // Growth ends at exactly 1, above the 0.8 it began with, and the object's own scale follows.
  EXPECT_EQ(growing.scaleBase, 1);
  EXPECT_EQ(grower.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace brinko::courtesy

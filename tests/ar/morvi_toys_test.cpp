/*
 * Flies the zeppelin and the balloon through simulated time and checks where they go, what shows
 * and when they land. Toys supplies the clouds and a joystick that is pressed through the UI
 * fixture; each derived fixture builds one flight component, hands it its parts and steps the
 * world once. The tests then start a flight, let time pass and read the component's state and
 * local positions.
 */
#include "ar/coloring/morvi_toys.h"

#include <gtest/gtest.h>

#include "challenges/widgets/touch/joystick.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/samples.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

/// A toy at the world's origin, with its clouds and a stick at the canvas's centre.
class Toys : public UiFixture {
 protected:
  // Called once, from a derived constructor. Clouds and stick start hidden, so when a test sees
  // them active, the flight has shown them.
  Object& Toy() {
    Object& toy = Object::Create("toy");
    clouds.SetParent(toy, Keep::Local);
    clouds.SetActive(false);
    stick.object->SetActive(false);
    return toy;
  }
  /// Holds the stick pushed that way, as far as it goes.
  void Push(Vec2 direction) {
    Press({0, 0});
    MoveTo(direction * 200.0f);
  }
  float Reach() const { return stick.maxMovRadius; }

  Joystick& stick = AddStick(root, {.w = 80, .h = 80});
  Object& clouds = Object::Create("Clouds");
};

class Zeppelin : public Toys {
 protected:
  Zeppelin() {
    Object& toy = Toy();
    flight = toy.Add<MorviZeppelinAR>();
    zeppelin.SetParent(toy, Keep::Local);
    area.SetParent(toy, Keep::Local);
    area.SetLocalPosition({0.5f, 0.3f, -0.8f});
    flight->zeppelin = zeppelin;
    flight->sizeMarker = area;
    flight->clouds = clouds;
    flight->joystick = stick;
    world.Step();
  }

  Object& zeppelin = Object::Create("zeppelin");
  Object& area = Object::Create("Area");
  Ref<MorviZeppelinAR> flight;
};

TEST_F(Zeppelin, TakesOffInTwoSecondsOnceAndHoldsStillWithTheStickAtRest) {
  flight->PlayAction();
  world.StepSeconds(1);
  EXPECT_TRUE(flight->raising && !flight->moving);
  // Halfway through the two seconds it must be between the ground and its height of 1; the wide
  // margins leave the shape of the rise open.
  EXPECT_GT(zeppelin.LocalPosition().y, 0.1f);
  EXPECT_LT(zeppelin.LocalPosition().y, 0.9f);
  world.StepSeconds(1.1f);
  ASSERT_TRUE(flight->moving);
  EXPECT_EQ(zeppelin.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_TRUE(stick.object->IsActive() && clouds.IsActive());

  flight->PlayAction();
  world.StepSeconds(1);
  EXPECT_EQ(zeppelin.LocalPosition(), Vec3(0, 1, 0)) << "up already, and the stick at rest";
  EXPECT_EQ(zeppelin.LocalRotation(), kNoRotation);
}

TEST_F(Zeppelin, FliesNoseFirstWhereTheStickPointsAndComesBackWhenItLeavesTheArea) {
  flight->PlayAction();
  world.StepSeconds(2.1f);
  // Straight on, it goes along its nose: the area is 0.8 deep, whatever the sign.
  Push({0, 1});
  world.StepSeconds(0.5f);
  EXPECT_GT(zeppelin.LocalPosition().z, 0.3f);
  EXPECT_NEAR(zeppelin.LocalPosition().x, 0, 1e-3f);
  // To the right it turns and soon leaves the 0.5 of the area's width.
  MoveTo({200, 0});
  // 0.2 s at 300 degrees a second is 60 degrees, whose sine, about 0.866, is the x of a unit
  // vector turned from z towards x.
  world.StepSeconds(0.2f);
  EXPECT_NEAR(zeppelin.Forward().x, std::sin(glm::radians(60.0f)), 0.02f)
      << "it turns to the right at 300 degrees a second";
  world.StepSeconds(1);
  EXPECT_FALSE(flight->raising || flight->moving);
  EXPECT_EQ(zeppelin.LocalPosition(), Vec3(0));
  EXPECT_FALSE(stick.object->IsActive() || clouds.IsActive());
  Release();

  flight->PlayAction();
  world.StepSeconds(2.1f);
  EXPECT_TRUE(flight->moving) << "it takes off again";
}

TEST_F(Zeppelin, ATakeOffCutShortByHidingTheToyCanBeginAgain) {
  flight->PlayAction();
  world.StepSeconds(0.5f);
  flight->object->SetActive(false);
  // One frame passes with the toy hidden, a quarter of the way into its rise, before it is shown
  // and started afresh.
  world.Step();
  flight->object->SetActive(true);
  flight->PlayAction();
  world.StepSeconds(2.1f);
  EXPECT_TRUE(flight->moving);
}

class Balloon : public Toys {
 protected:
  Balloon() {
    Object& toy = Toy();
    balloon.SetParent(toy, Keep::Local);
    companion.SetParent(balloon, Keep::Local);
    companion.SetActive(false);
    flight = toy.Add<MorviBalloon>();
    flight->balloon = balloon;
    flight->companion = companion;
    flight->clouds = clouds;
    flight->joystick = stick;
    flight->fireSound = toy.Add<AudioSource>();
    // Keeps the sound quiet until the toy plays it, so IsPlaying tells of a roar and not of the
    // scene's start.
    flight->fireSound->playOnWake = false;
    // 8000 samples at 8000 a second make a roar of one second.
    flight->fireSound->clip =
        MakeAsset<AudioClip>("burner", Samples{std::vector(8000, 0.1f), 8000});
    flight->windVel = {0.1f, 0, 0};
    flight->controlVel = 1;
    Random::Seed(7);
    world.Step();
  }
  /// Steps frame by frame, a physics step at most in each, until the burner roars; the seconds
  /// that took. The wait then drawn is untouched: the next step has not counted it down.
  float SecondsToRoar() {
    // Eight seconds outlast the longest wait of seven, so running out means that no roar came.
    for (int frame = 1; frame <= 8 * Time::kFramesPerSecond; ++frame) {
      // The wait counts down and rises when a new one is drawn, which happens at a roar.
      const float before = flight->fireTd;
      world.Step();
      if (flight->fireTd > before) return static_cast<float>(frame) / Time::kFramesPerSecond;
    }
    ADD_FAILURE() << "no roar in 8 s";
    return 0;
  }

  Object& balloon = Object::Create("balloon");
  Object& companion = Object::Create("companion");
  Ref<MorviBalloon> flight;
};

TEST_F(Balloon, ATapSendsItUpAndItsBurnerRoarsAtOnceThenEveryFourToSevenSeconds) {
  flight->OnPressClick();
  EXPECT_EQ(flight->state, 1);
  EXPECT_TRUE(clouds.IsActive() && companion.IsActive() && stick.object->IsActive());
  EXPECT_LE(SecondsToRoar(), 0.05f) << "the first physics step roars";
  EXPECT_TRUE(flight->fireSound->IsPlaying());
  const float first = flight->fireTd;
  EXPECT_GE(first, 4);
  EXPECT_LE(first, 7);
  world.StepSeconds(1.5f);
  EXPECT_FALSE(flight->fireSound->IsPlaying()) << "the one-second roar is over";
  // 1.5 s have gone by already: with a first wait of 5 s, SecondsToRoar must return about 3.5.
  EXPECT_NEAR(1.5f + SecondsToRoar(), first, 0.04f) << "it roars again when its wait is up";
  EXPECT_TRUE(flight->fireSound->IsPlaying());
  EXPECT_GE(flight->fireTd, 4);
  EXPECT_LE(flight->fireTd, 7);

  // Afloat, it holds near its height and drifts with the wind.
  const Vec3 at = balloon.LocalPosition();
  EXPECT_NEAR(at.y, flight->hopTarget, flight->windUpFactor + 0.05f);
  // At about half the wind of 0.1, the four seconds or more in the air carry it some 0.2.
  EXPECT_GT(at.x, 0.1f);
  flight->OnPressClick();
  EXPECT_EQ(flight->state, 1) << "a second tap changes nothing";
}

TEST_F(Balloon, EachStepTakesBackMostOfTheOneBeforeSoItDriftsAtAboutHalfTheWind) {
  constexpr float kStep = 0.02f;
  constexpr int kSteps = 500;
  // The first 500 steps let the drift settle; the speed is then measured over the next 500, which
  // make 10 s.
  for (int step = 0; step < kSteps; ++step)
    flight->Step(kStep);
  const float from = balloon.LocalPosition().x;
  for (int step = 0; step < kSteps; ++step)
    flight->Step(kStep);
  const float speed = (balloon.LocalPosition().x - from) / (kSteps * kStep);
  // In a settled drift each step moves d = wind * step - (1 - damp) * d, which gives a speed of
  // wind / (2 - damp).
  EXPECT_NEAR(speed, flight->windVel.x / (2 - flight->damp), 0.002f);
}

TEST_F(Balloon, TheStickSteersItAndHidingTheToyLandsIt) {
  flight->OnPressClick();
  world.StepSeconds(1);
  const float drifted = balloon.LocalPosition().z;
  Push({0, 1});
  world.StepSeconds(2);
  EXPECT_GT(balloon.LocalPosition().z, drifted + 0.3f);
  Release();

  flight->object->SetActive(false);
  // No frame runs between hiding and showing, so the landing has to happen within these two calls.
  flight->object->SetActive(true);
  EXPECT_EQ(flight->state, 0);
  EXPECT_EQ(balloon.LocalPosition(), Vec3(0));
  EXPECT_FALSE(clouds.IsActive() || companion.IsActive() || stick.object->IsActive());
}

}  // namespace
}  // namespace brinko

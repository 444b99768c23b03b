/*
 * Checks two covers whose companions speak in turn when tapped, along with the dog on one and the
 * hot-air balloon on the other. The balloon's test follows a single flight from the first tap to
 * its disappearance, so its steps depend on each other and on the time already spent. Scenery
 * borrowed from other covers is checked for the parts that must stay hidden. A hidden part must
 * still exist, because the result of Find is dereferenced directly.
 */
#include <gtest/gtest.h>

#include "content/move_object_ab.h"
#include "covers/family/cover_vkt.h"
#include "experiences/catalogue/hot_air.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

std::string Said(const Ref<Object>& companion) {
  const Ref<AudioSource> voice = companion->Get<Companion_In_Cube>()->speakCompanion->audioToSpeak;
  return voice->IsPlaying() && voice->clip ? voice->clip->Name() : "";
}

// Finds the object anew for each reading, and waits five seconds between taps so that one phrase
// does not run into the next.
std::vector<std::string> TapsOf(drive::AppDriver& app, const char* name, int taps) {
  std::vector<std::string> said;
  for (int i = 0; i < taps; ++i) {
    app.Tap(name);
    app.Step(3);
    said.push_back(Said(FindObject(name)));
    app.Wait(5);
  }
  return said;
}

class Vkt45Cover : public CoverScene<Cover_VKT45_T1> {
 protected:
  Vkt45Cover() : CoverScene("VKT45", "cover_vkt45") {}
};

TEST_F(Vkt45Cover, TheCompanionSaysItsTwoPhrasesAndTheDogPlays) {
  EXPECT_FALSE(FindObject("Companion")->Find("Companion_Shadow")->IsActiveSelf());
  // The borrowed ground keeps its tree and its paper to itself.
  const Ref<Object> ground = FindObject("cover_dxq1_ar(Clone)");
  ASSERT_TRUE(ground);
  EXPECT_FALSE(ground->Find("tree_main")->IsActiveSelf());
  EXPECT_FALSE(ground->Find("Generators")->IsActiveSelf());
  // Two phrases and three taps, so the third comes back to phrase_1.
  EXPECT_EQ(TapsOf(app, "Companion", 3),
            (std::vector<std::string>{"phrase_1", "phrase_2", "phrase_1"}));

  const Ref<Animator> dog = FindObject("dog(Clone)")->GetInChildren<Animator>();
  // Kept as a string, so the old name survives when the animator moves on.
  const std::string before = dog->CurrentState(0).FullName();
  app.Tap("dog(Clone)");
  app.Wait(0.5f);
  // Any other state will do; which one the dog picks is left open.
  EXPECT_NE(dog->CurrentState(0).FullName(), before);
}

class Vkt56Cover : public CoverScene<Cover_VKT56_T1> {
 protected:
  Vkt56Cover() : CoverScene("VKT56", "cover_vkt56", {.language = "PT"}) {}
};

TEST_F(Vkt56Cover, ThreeCompanionsWithBackpacksAndOneInTheBalloonsBasket) {
  for (const char* name : {"Companion", "Companion 1", "Companion 2"}) {
    SCOPED_TRACE(name);
    const Ref<Object> companion = FindObject(name);
    ASSERT_TRUE(companion);
    EXPECT_TRUE(companion->FindDeep("backpack(Clone)"));
    EXPECT_FALSE(companion->Find("Companion_Shadow")->IsActiveSelf());
  }
  EXPECT_EQ(FindObject("Companion")->Get<Companion_In_Cube>()->typeCompanion, "Naturalistic");
  EXPECT_EQ(FindObject("Companion 1")->Get<Companion_In_Cube>()->typeCompanion, "Logical");
  EXPECT_EQ(FindObject("Companion 2")->Get<Companion_In_Cube>()->typeCompanion, "Skate");
  const Ref<Object> rider = FindObject("Companion HotAirBalloon");
  ASSERT_TRUE(rider);
  // The rider hangs under the basket's node, so it moves with that node and goes when it goes.
  EXPECT_EQ(rider->Parent()->name, "balloon_base");
  EXPECT_FALSE(FindObject("cover_dxq2_ar(Clone)")->Find("chair")->IsActiveSelf());
  EXPECT_EQ(TapsOf(app, "Companion", 2), (std::vector<std::string>{"phrase_1", "phrase_2"}));
}

TEST_F(Vkt56Cover, TheBalloonRoarsAtEveryTapAndSailsAwayOnceAtTheFirst) {
  const Ref<Object> balloon = FindObject("hotAirBalloon");
  ASSERT_TRUE(balloon);
  const Ref<HotAir> hotAir = balloon->Get<HotAir>();
  ASSERT_TRUE(hotAir);
  // Taken before the first tap; every distance below is measured from here.
  const Vec3 start = balloon->LocalPosition();
  const auto roar = [&] {
    const Ref<AudioSource> source = hotAir->sounds.at(0);
    return source->IsPlaying() && source->clip ? source->clip->Name() : "";
  };
  app.Tap(balloon);
  app.Step(2);
  EXPECT_TRUE(roar().starts_with("balloon_touch_")) << roar();
  // Stops the test if the tap gave the balloon no mover, since the checks below read its fields.
  ASSERT_TRUE(hotAir->ab);
  EXPECT_TRUE(hotAir->ab->run);
  EXPECT_EQ(hotAir->ab->posB, HotAir::kAway);
  app.Wait(2);
  const Vec3 underway = balloon->LocalPosition();
  // Two seconds at constant speed cover 2 * kSpeed. The tolerance also has to absorb the frames
  // stepped between the tap and the wait.
  EXPECT_NEAR(glm::distance(underway, start), 2 * HotAir::kSpeed, 0.05f);

  // A second tap roars again but neither restarts the flight nor turns it.
  hotAir->sounds.at(0)->Stop();
  // The source has just been stopped, so a roar heard after this tap must come from it.
  app.Tap(balloon);
  app.Step(2);
  EXPECT_TRUE(roar().starts_with("balloon_touch_")) << roar();
  // A restarted flight would put the balloon back near its start and make this distance smaller
  // than the one measured before the tap.
  EXPECT_GE(glm::distance(balloon->LocalPosition(), start), glm::distance(underway, start));
  EXPECT_EQ(hotAir->ab->posB, HotAir::kAway);

  // It is gone on arrival, with the companion in its basket.
  const float seconds = glm::distance(start, HotAir::kAway) / HotAir::kSpeed;
  // The limit is the time for the whole path plus one second. Part of the flight is already over,
  // so the real margin is wider.
  app.Until([&] { return !FindObject("hotAirBalloon"); }, "the balloon's arrival", seconds + 1);
  EXPECT_FALSE(FindObject("Companion HotAirBalloon"));
}

}  // namespace
}  // namespace brinko

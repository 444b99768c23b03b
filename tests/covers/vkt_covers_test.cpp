#include <gtest/gtest.h>

#include "covers/family/cover_vkt.h"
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
  EXPECT_EQ(TapsOf(app, "Companion", 3),
            (std::vector<std::string>{"phrase_1", "phrase_2", "phrase_1"}));

  const Ref<Animator> dog = FindObject("dog(Clone)")->GetInChildren<Animator>();
  const std::string before = dog->CurrentState(0).FullName();
  app.Tap("dog(Clone)");
  app.Wait(0.5f);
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
  EXPECT_EQ(rider->Parent()->name, "balloon_base");
  EXPECT_FALSE(FindObject("cover_dxq2_ar(Clone)")->Find("chair")->IsActiveSelf());
  EXPECT_EQ(TapsOf(app, "Companion", 2), (std::vector<std::string>{"phrase_1", "phrase_2"}));
}

}  // namespace
}  // namespace brinko

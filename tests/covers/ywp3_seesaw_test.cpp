#include <gtest/gtest.h>

#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/kit/words/character_look.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "covers/pieces/seesaw.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

using Rider = Cover_YWP3_Tambolo_Companion;

/// The real app in the YWP3 book, with the cover in front of the camera.
class Ywp3Cover : public CoverScene<Cover_YWP3_Tambolo> {
 protected:
  Ywp3Cover() : CoverScene("YWP3", "cover_book_ywp3_marker") { app.Wait(1); }
  static int Status(const Ref<Rider>& rider) { return rider->anim->GetInteger("status"); }
  static std::string Said(const Ref<Rider>& rider) {
    const Ref<AudioSource> voice = rider->speakCompanion->audioToSpeak;
    return voice && voice->IsPlaying() && voice->clip ? voice->clip->Name() : "";
  }
  static bool Shown(const Ref<Object>& object) { return object->IsActive(); }

  Ref<Cover_YWP3_Tambolo>& seesaw = shown;
};

TEST_F(Ywp3Cover, TheCoverHoldsItsCloudsGroundAndLights) {
  ASSERT_TRUE(FindObject("C1"));
  ASSERT_TRUE(FindObject("C2"));
  EXPECT_TRUE(FindObject("cover_particles_lights(Clone)"));
  // All that a child sees of it watches the camera.
  const Ref<Object> camera = FindObject("ARCamera");
  EXPECT_EQ(seesaw->eyesCat->eyeLeft->target, camera);
  EXPECT_EQ(seesaw->lookDog->target, camera);
  EXPECT_EQ(seesaw->companion_girl->eyeRight->target, camera);
  EXPECT_FALSE(Shown(seesaw->bubbleGirl->object));
  EXPECT_FALSE(Shown(seesaw->bubbleBoy->object));
}

TEST_F(Ywp3Cover, EachTouchTipsTheSeesawAndTheRidersAndBubbleFollow) {
  struct Step {
    bool up;
    const char* board;
    int girl;
    int boy;
    const char* said;
  };
  // The first touch brings the girl's side down; the second takes it back up.
  const Step steps[] = {{false, "Seesaw State.seesaw_low", 3, 2, "companion_down"},
                        {true, "Seesaw State.seesaw_high", 2, 3, "companion_up"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.board);
    app.Tap("seesaw");
    app.Step(3);
    EXPECT_EQ(seesaw->up, step.up);
    EXPECT_EQ(Said(seesaw->companionGirl), step.said);
    app.Wait(1.5f);
    EXPECT_EQ(seesaw->anim->CurrentState(0).FullName(), step.board);
    EXPECT_EQ(Status(seesaw->companionGirl), step.girl);
    EXPECT_EQ(Status(seesaw->companionBoy), step.boy);
    EXPECT_TRUE(Shown(seesaw->bubbleGirl->object));
    EXPECT_EQ(seesaw->bubbleGirl->look->target, FindObject("ARCamera"));
    EXPECT_EQ(Shown(seesaw->bubbleGirl->textUp), step.up);
    EXPECT_EQ(Shown(seesaw->bubbleGirl->textDown), !step.up);
    EXPECT_FALSE(Shown(seesaw->bubbleBoy->object));
  }
}

TEST_F(Ywp3Cover, ARiderSaysHelloOnlyFromRest) {
  app.Tap("seesaw");
  app.Wait(1.5f);
  // The boy celebrates on the raised side: a touch of him does nothing.
  ASSERT_EQ(Status(seesaw->companionBoy), 2);
  app.Tap("Companion Boy");
  app.Step(3);
  EXPECT_EQ(Status(seesaw->companionBoy), 2);
  EXPECT_EQ(Said(seesaw->companionBoy), "");
  // The girl is at rest: she waves and says hello, and the seesaw stays as it was.
  ASSERT_EQ(seesaw->companionGirl->StoredState(), Rider::kIdle);
  app.Wait(2);
  app.Tap("Companion Girl");
  app.Step(3);
  EXPECT_EQ(Said(seesaw->companionGirl), "companion_hello");
  app.Wait(0.4f);
  EXPECT_EQ(seesaw->companionGirl->StoredState(), Rider::kHello);
  EXPECT_FALSE(seesaw->up);
}

}  // namespace
}  // namespace brinko

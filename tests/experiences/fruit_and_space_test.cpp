/*
 * Shows the moon, banana and rocket targets to the running app and checks how each word moves,
 * sounds and stands. Each test starts with the fixture's Show for a book and a target, then reads
 * what came up through Gen(): its character, its letterScript and its environment. The tests move
 * time on themselves by frames, seconds or conditions, so an animator state is checked at the
 * moment where the last such call stopped.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/brinko_trackable_event_handler.h"
#include "book_page.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class FruitAndSpace : public BookPage {};

TEST_F(FruitAndSpace, TheMoonFloatsInSpaceOnlyWhileItsFaceIsSeen) {
  Show(TQMODE::WYJ11, "cube_03_letter_l");
  EXPECT_TRUE(Gen().character->FindDeep("crescent"));
  EXPECT_TRUE(BackdropShown());
  // An empty list leaves no target in view. The two seconds let the loss take effect before the
  // backdrop is looked at again.
  drive::ShowTargets(app, {});
  app.Wait(2);
  EXPECT_FALSE(BackdropShown());
}

TEST_F(FruitAndSpace, TheBananaDancesOnceWhenItComesAndThenRests) {
  Show(TQMODE::WYJ12, "marker_wyj12_letter_pl");
  WordBehaviour& banana = *Gen().character->GetInChildren<WordBehaviour>();
  // The dance may already be running when Show returns, so the state is read once before any frame
  // passes. After that it is sampled at each of up to 120 frames, because longer waits could step
  // over it.
  bool danced = banana.anim->IsInState("banana_dance");
  for (int frame = 0; frame < 120 && !danced; ++frame) {
    app.Step();
    danced = banana.anim->IsInState("banana_dance");
  }
  EXPECT_TRUE(danced);
  app.Until([&] { return banana.anim->IsInState("banana_idle"); }, "the banana at rest", 8);
  app.Wait(4);
  EXPECT_TRUE(banana.anim->IsInState("banana_idle"));
}

TEST_F(FruitAndSpace, TheRocketOnItsPadBlastsOffOrLoopsAtEveryTapEvenInFlight) {
  Show(TQMODE::WYJ11, "cube_01_letter_c");
  EXPECT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying());
  WordBehaviour& rocket = *Gen().character->GetInChildren<WordBehaviour>();
  std::set<std::string> moves;
  // Both moves have to turn up within the six taps: a rocket that only launched would leave one
  // name in the set, not two.
  for (int tap = 0; tap < 6; ++tap) {
    app.Tap(rocket.object);
    app.Wait(0.5f);
    const bool launching = rocket.anim->IsInState("rocket_launch");
    EXPECT_TRUE(launching || rocket.anim->IsInState("rocket_fly_1")) << "tap " << tap;
    moves.insert(launching ? "launch" : "loop");
    // Its move sounds as it starts from the pad.
    if (tap == 0) EXPECT_TRUE(rocket.sounds.at(0)->IsPlaying());
  }
  EXPECT_EQ(moves.size(), 2u);
}

TEST_F(FruitAndSpace, TheRocketStandsOnItsPadOnACubeAndOnAPageThatLiftsThePad) {
  for (const auto& [book, target] : {std::pair{TQMODE::WYJ11, "cube_01_letter_c"},
                                     std::pair{TQMODE::ZUQ1, "marker_zuq1_33_rocket"}}) {
    SCOPED_TRACE(target);
    Show(book, target);
    const WordBehaviour& rocket = *Gen().character->GetInChildren<WordBehaviour>();
    // In world units, where a face is 60 wide.
    const Vec3 over = rocket.object->Position() - Gen().environment->Position();
    // Only the part of the offset along the target's up axis counts. The rocket may be off
    // sideways, but a height of 1.5 units above or below the pad fails.
    EXPECT_NEAR(glm::dot(over, Gen().object->Up()), 0, 1);
  }
}

}  // namespace
}  // namespace brinko

/*
 * Shows single book pages and checks how the sea animals and ants on them answer taps. A test puts
 * a target in view, waits until the animal is in its resting state, taps the object itself, lets
 * half a second pass and then reads the animator and sometimes the sounds. The wait for rest comes
 * first because the states read after a tap are judged against it.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/brinko_trackable_event_handler.h"
#include "book_page.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/effects/water_background_display.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class SeaAnimals : public BookPage {};

TEST_F(SeaAnimals, TheSharkOnItsPageBitesOrDartsAtEveryTapAndNeverTheSameTwiceRunning) {
  WordBehaviour& shark = *Show(TQMODE::VKT56, "marker_zuq1_64_shark");
  EXPECT_TRUE(Gen().environment);
  EXPECT_TRUE(BackdropShown());
  app.Until([&] { return shark.anim->IsInState("shark_swim"); }, "the shark at rest", 4);
  const char* const moves[] = {"shark_eat", "shark_swim_fast", "shark_eat_double"};
  std::string last;
  std::set<std::string> seen;
  // Eight taps let all three moves come up. Two moves merely alternating would pass the check
  // against the last one, yet leave only two names in the set.
  for (int tap = 0; tap < 8; ++tap) {
    SCOPED_TRACE(tap);
    // A tap counts in the middle of a move too.
    app.Tap(shark.object);
    app.Wait(0.5f);
    // Stays empty when the animator is in none of the three, for example still in shark_swim, and
    // the assertion then prints the state it found.
    std::string move;
    for (const char* name : moves) {
      if (shark.anim->IsInState(name)) move = name;
    }
    ASSERT_FALSE(move.empty()) << shark.anim->CurrentState().FullName();
    EXPECT_NE(move, last);
    // Darting round sounds on its second source, a bite on its first.
    EXPECT_TRUE(shark.sounds.at(move == "shark_swim_fast" ? 1 : 0)->IsPlaying());
    last = move;
    seen.insert(move);
  }
  EXPECT_EQ(seen.size(), 3u);
  drive::ShowTargets(app, {});
  app.Step(2);
  EXPECT_FALSE(BackdropShown());
}

TEST_F(SeaAnimals, TwoAntsOnTheirFaceEachMoveAtTheirOwnTaps) {
  Show(TQMODE::WYJ11, "cube_02_letter_h");
  const Ref<Object> container = Gen().character->FindDeep("Container");
  ASSERT_TRUE(container);
  std::vector<Ref<WordBehaviour>> ants;
  for (Object* ant : container->Children()) {
    ASSERT_TRUE(ant->Get<WordBehaviour>() && ant->Get<SphereCollider>()) << ant->name;
    ants.push_back(ant->Get<WordBehaviour>());
  }
  ASSERT_EQ(ants.size(), 2u);
  // The second child is the smaller ant, so the indexes below follow the container's child order.
  EXPECT_LT(ants[1]->object->LocalScale().x, ants[0]->object->LocalScale().x);
  for (const Ref<WordBehaviour>& ant : ants) {
    app.Until([&] { return ant->anim->IsInState("ant_idle"); }, "the ant at rest", 4);
  }
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    app.Tap(ants[tap]->object);
    app.Wait(0.5f);
    EXPECT_FALSE(ants[tap]->anim->IsInState("ant_idle"));
    // 1 - tap picks the other ant. On the second round that is the one tapped about half a second
    // earlier, which may still be moving, so its state is left open.
    EXPECT_TRUE(ants[1 - tap]->anim->IsInState("ant_idle") || tap == 1);
    // The ants are silent.
    EXPECT_TRUE(ants[tap]->sounds.empty());
  }
}

TEST_F(SeaAnimals, ThreeFishInOneSeaEachSwimAtTheirOwnTaps) {
  Show(TQMODE::ZUQ3, "marker_zuq3_13_fish");
  const Ref<Object> container = Gen().character->FindDeep("Container");
  ASSERT_TRUE(container && container->ChildCount() == 3);
  // One sea for the three of them.
  EXPECT_EQ(container->GetAllInChildren<WaterBackgroundDisplay>().size(), 1u);
  EXPECT_TRUE(BackdropShown());
  const Ref<WordBehaviour> smallest = container->Child(2).Get<WordBehaviour>();
  const Ref<WordBehaviour> biggest = container->Child(0).Get<WordBehaviour>();
  ASSERT_TRUE(smallest && biggest);
  app.Until([&] { return smallest->anim->IsInState("fish_swim"); }, "the fish at rest", 4);
  app.Tap(smallest->object);
  app.Wait(0.5f);
  // Either move may answer the tap. The names must match the animator's states letter for letter,
  // "swin" included.
  EXPECT_TRUE(smallest->anim->IsInState("fish_swin_fast") ||
              smallest->anim->IsInState("fish_move_circle_1"));
  // Had the tap reached all three fish, this one would have left its swim too.
  EXPECT_TRUE(biggest->anim->IsInState("fish_swim"));
}

}  // namespace
}  // namespace brinko

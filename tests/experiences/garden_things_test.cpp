/*
 * Checks words and placed things that answer taps with sounds, moves, both or nothing. The tests
 * get a WordBehaviour from Show, from the children of a shown word or from WordBehaviours::AddTo,
 * tap its object through the driver, and compare its sources and animator state afterwards. Clip
 * choice varies between taps, so names are compared by prefix and by how many different ones were
 * heard. Waits between taps matter, since a source that is still sounding changes what the next
 * tap does.
 */
#include <gtest/gtest.h>

#include <set>

#include "book_page.h"
#include "content/asset_bundle_bank.h"
#include "experiences/word_behaviours.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

class GardenThings : public BookPage {};

/// Pages whose word answers each tap with one of its clips and goes on with what it was doing.
struct Sounding {
  TQMODE book;
  const char* target;
  // The state that has to hold right after a tap, which shows that the sound did not disturb the
  // animation.
  const char* idle;
  const char* clip;
  // An upper limit on the different clips heard, not a number that must be reached.
  int clips;
  const char* ambience;
};

TEST_F(GardenThings, EachTapSoundsOneOfItsClipsAndLeavesItsMoveAlone) {
  for (const Sounding& page : {Sounding{TQMODE::WYJ12, "marker_wyj12_letter_br", "witch_idle",
                                        "witch_sound_", 7, "nnandu_environment"},
                               Sounding{TQMODE::JQV1, "cube_01_letter_b", "bamboo_idle",
                                        "bamboo_sound_", 7, "hippopotamus_environment"}}) {
    SCOPED_TRACE(page.target);
    WordBehaviour& word = *Show(page.book, page.target);
    ASSERT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->clip);
    EXPECT_TRUE(Gen().letterScript->aEnv->IsPlaying());
    EXPECT_EQ(Gen().letterScript->aEnv->clip->Name(), page.ambience);
    std::set<std::string> heard;
    for (int tap = 0; tap < 24; ++tap) {
      app.Tap(word.object);
      app.Step();
      const AudioSource& source = *word.sounds.at(0);
      ASSERT_TRUE(source.IsPlaying() && source.clip);
      heard.insert(source.clip->Name());
      EXPECT_TRUE(word.anim->IsInState(page.idle));
      // Gives the clip time to end. A tap during a sound can go to a second source, as the
      // bamboo's does, and the checks above read only the first.
      app.Wait(3);
    }
    for (const std::string& clip : heard)
      EXPECT_TRUE(clip.starts_with(page.clip)) << clip;
    // With 24 taps over 7 clips, hearing fewer than 4 different names would mean that the choice
    // hardly varies. More than 7 would mean that a clip outside the family was played.
    EXPECT_GE(heard.size(), 4u);
    EXPECT_LE(heard.size(), static_cast<size_t>(page.clips));
    drive::ShowTargets(app, {});
    app.Wait(3);
  }
}

TEST_F(GardenThings, TwoBambooKnocksSoundTogetherAndATapWhileBothSoundIsLetGo) {
  WordBehaviour& bamboo = *Show(TQMODE::JQV1, "cube_01_letter_b");
  app.Tap(bamboo.object);
  app.Step();
  app.Tap(bamboo.object);
  app.Step();
  // Exactly two sources matter here: once both are sounding, the third tap finds none free.
  ASSERT_EQ(bamboo.sounds.size(), 2u);
  const AudioSource& first = *bamboo.sounds[0];
  const AudioSource& second = *bamboo.sounds[1];
  ASSERT_TRUE(first.IsPlaying() && second.IsPlaying());
  // Positions are noted just before the third tap. A source that started over would be back near
  // zero a frame later, while one left alone has moved on.
  const float intoFirst = first.Position();
  const float intoSecond = second.Position();
  app.Tap(bamboo.object);
  app.Step();
  // Neither starts over.
  EXPECT_GT(first.Position(), intoFirst);
  EXPECT_GT(second.Position(), intoSecond);
}

TEST_F(GardenThings, TheBlouseSwaysAndATapChangesNothing) {
  WordBehaviour& blouse = *Show(TQMODE::WYJ12, "marker_wyj12_letter_bl");
  EXPECT_TRUE(blouse.anim->IsInState("blouse_idle"));
  app.Tap(blouse.object);
  app.Wait(1);
  EXPECT_TRUE(blouse.anim->IsInState("blouse_idle"));
  for (const Ref<AudioSource>& source : blouse.sounds)
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(GardenThings, EachOfTheThreeButterfliesFliesAtItsOwnTaps) {
  Show(TQMODE::QFWYJ, "cube_03_letter_m");
  const Ref<Object> container = Gen().character->FindDeep("Container");
  ASSERT_TRUE(container);
  std::vector<WordBehaviour*> butterflies;
  // Each butterfly carries its own behaviour, so they are gathered child by child; GetInChildren
  // on the character would give just one of them.
  for (Object* child : container->Children())
    butterflies.push_back(child->Get<WordBehaviour>().Get());
  ASSERT_EQ(butterflies.size(), 3u);
  app.Wait(1);
  for (size_t tapped = 0; tapped < butterflies.size(); ++tapped) {
    SCOPED_TRACE(tapped);
    for (WordBehaviour* butterfly : butterflies)
      ASSERT_TRUE(butterfly->anim->IsInState("butterfly_idle"));
    app.Tap(butterflies[tapped]->object);
    app.Wait(0.5f);
    // Exactly one may have left its rest. With tapped at 1, the idle checks must give true, false,
    // true.
    for (size_t each = 0; each < butterflies.size(); ++each)
      EXPECT_EQ(butterflies[each]->anim->IsInState("butterfly_idle"), each != tapped);
    // The next round asserts that all three are idle, so this one must have landed first.
    app.Until([&] { return butterflies[tapped]->anim->IsInState("butterfly_idle"); },
              "the butterfly back at rest", 6);
    app.Wait(0.5f);
  }
}

/// Things that scenes place themselves and give the behaviour of the catalogue, as the covers do.
struct Placed {
  const char* name;
  // Compared as a prefix: "avocado_mmm_" admits a family of clips, while "rocket_jqv_launch" can
  // be a whole name.
  const char* clip;
  /// The state that a tap starts, if any.
  const char* move;
};

TEST_F(GardenThings, PlacedThingsAnswerTheirTapsWhereverTheyAreAndWhateverTheyDo) {
  Show(TQMODE::WYJ12, "marker_wyj12_letter_bl");
  for (const Placed& thing :
       {Placed{"avocado", "avocado_mmm_", nullptr}, Placed{"cactus", "cactus_auch_", nullptr},
        Placed{"rocket_jqv", "rocket_jqv_launch", "rocket_launch"}}) {
    SCOPED_TRACE(thing.name);
    // Made anew for each thing and declared before the instance, so it is still alive when the
    // instance is destroyed at the end of the round.
    AssetBundleBank bank;
    bank.StartLoad({std::string("obj/prefabs/") + thing.name});
    // An error ends the wait too, so a failed load is reported by the assertion on the model and
    // not by running out of time.
    app.Until([&] { return bank.Loaded() || bank.Error(); }, thing.name, 5);
    const Asset<ObjectTemplate> model =
        bank.GetAsset<ObjectTemplate>(std::string("/Objects/") + thing.name);
    ASSERT_TRUE(model);
    // Beside the blouse, in front of the cube.
    Object& placed = model->Instantiate(Gen().object);
    placed.SetLocalScale(0.25f);
    placed.SetLocalPosition({0.35f, 0.1f, -0.35f});
    placed.Add<SphereCollider>(0.7f).center = {0, 0.6f, 0};
    // AddTo hands back the object that carries the behaviour. Taps go to that one, which need not
    // be the root that was placed.
    const Ref<Object> tapped = WordBehaviours::AddTo(thing.name, placed);
    ASSERT_TRUE(tapped);
    WordBehaviour& behaviour = *tapped->Get<WordBehaviour>();
    app.Wait(0.5f);
    for (int tap = 0; tap < 2; ++tap) {
      app.Tap(tapped);
      app.Wait(0.25f);
      const AudioSource& source = *behaviour.sounds.at(0);
      ASSERT_TRUE(source.IsPlaying() && source.clip);
      EXPECT_TRUE(source.clip->Name().starts_with(thing.clip)) << source.clip->Name();
      if (!thing.move) {
        app.Wait(3);
        continue;
      }
      // A tap in flight starts it again from the pad.
      ASSERT_TRUE(behaviour.anim->IsInState(thing.move));
      app.Wait(1);
      // Read about 1.25 seconds after the first tap. A quarter of a second after the second tap
      // the time must be lower, which cannot happen if the launch simply ran on.
      const float into = behaviour.anim->CurrentState().normalizedTime;
      app.Tap(tapped);
      app.Wait(0.25f);
      EXPECT_TRUE(behaviour.anim->IsInState(thing.move));
      EXPECT_LT(behaviour.anim->CurrentState().normalizedTime, into);
      app.Wait(4);
    }
    // Every thing is placed at the same spot, so the old one has to be gone before the next is put
    // there and tapped.
    placed.Destroy();
    app.Step();
  }
}

}  // namespace
}  // namespace brinko

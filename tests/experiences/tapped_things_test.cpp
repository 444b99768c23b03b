/*
 * Shows English cube faces in the running app and checks words whose taps sound a clip, with or
 * without a move. Both tests go through the same start: the setting, the main scene, the language,
 * then an active tracking database, without which no face could be recognised. After that they
 * show a face, wait for its word, tap the behaviour's object and compare animator and audio
 * source. At the end they read the driver's lists of errors and missing things, which cover the
 * whole run.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/brinko_trackable_event_handler.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

// Looks the generation up at every call, so the waits below see the current one when the face
// changes.
BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

/// English faces whose word answers a tap with a sound of its own and goes on with its idle.
struct TappedThing {
  const char* face;
  const char* character;
  const char* idle;
  const char* clip;
  /// The environment's loop, or none.
  const char* ambience;
};

TEST(TappedThingsOnTheirFaces, EachTapSoundsOneOfItsClipsAndLeavesItsMoveAlone) {
  // Set before the driver is built, so the app finds it from its first frame on.
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  Language::SetInfo(LANGUAGE::EN);
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  for (const TappedThing& thing :
       {TappedThing{"cube_01_letter_a", "apple(Clone)", "apple_idle", "apple_bite_", nullptr},
        TappedThing{"cube_02_letter_i", "igloo(Clone)", "igloo_idle", "igloo_touch_",
                    "yeti_environment"}}) {
    SCOPED_TRACE(thing.face);
    drive::ShowTargets(app, {thing.face});
    // The first two conditions name no word, so the character's own name ties the wait to this
    // face and not to the one before it.
    app.Until([&] { return Gen().wordFinish && Gen().character && FindObject(thing.character); },
              thing.character, 10);
    // The apple has no ambience, so its null skips this block, while the igloo must loop its named
    // clip.
    if (thing.ambience) {
      ASSERT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->clip);
      EXPECT_TRUE(Gen().letterScript->aEnv->IsPlaying());
      EXPECT_EQ(Gen().letterScript->aEnv->clip->Name(), thing.ambience);
    }
    WordBehaviour& behaviour = *Gen().character->GetInChildren<WordBehaviour>();
    ASSERT_TRUE(behaviour.anim->IsInState(thing.idle));
    std::set<std::string> heard;
    // Enough taps for both clips to turn up, each half a second apart. The idle state is checked
    // right after every one.
    for (int tap = 0; tap < 12; ++tap) {
      app.Tap(behaviour.object);
      app.Step();
      AudioSource& source = *behaviour.sounds.at(0);
      ASSERT_TRUE(source.IsPlaying() && source.clip);
      heard.insert(source.clip->Name());
      EXPECT_TRUE(behaviour.anim->IsInState(thing.idle));
      app.Wait(0.5f);
    }
    // The sets must be equal: for the apple exactly apple_bite_1 and apple_bite_2, so a clip that
    // never sounds fails as much as a third one.
    EXPECT_EQ(heard, (std::set<std::string>{std::string(thing.clip) + "1",
                                            std::string(thing.clip) + "2"}));
    drive::ShowTargets(app, {});
    app.Step(2);
  }
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
  EXPECT_EQ(app.Missing(), std::set<std::string>());
}

TEST(UmbrellaOnItsFace, RainsAndSpinsRoundWhenTappedAtRestButNotWhileItSpins) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  Language::SetInfo(LANGUAGE::EN);
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  drive::ShowTargets(app, {"cube_05_letter_u"});
  app.Until([] { return Gen().wordFinish && FindObject("umbrella(Clone)"); }, "the umbrella", 10);
  app.Step(2);
  ASSERT_TRUE(FindObject("Rain(Clone)"));
  WordBehaviour& umbrella = *Gen().character->GetInChildren<WordBehaviour>();
  // Source 1 carries the rain and source 0 the spin, so the rain can loop on while the umbrella is
  // tapped.
  AudioSource& rain = *umbrella.sounds.at(1);
  ASSERT_TRUE(rain.clip);
  EXPECT_EQ(rain.clip->Name(), "umbrella_environment");
  EXPECT_TRUE(rain.IsPlaying() && rain.loop);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // On the second round this also shows that the spin ends by itself and can be started anew.
    app.Until([&] { return umbrella.anim->IsInState("umbrella_idle"); }, "rest", 4);
    app.Tap(umbrella.object);
    app.Wait(0.15f);
    ASSERT_TRUE(umbrella.anim->IsInState("umbrella_360"));
    AudioSource& move = *umbrella.sounds.at(0);
    ASSERT_TRUE(move.IsPlaying() && move.clip);
    EXPECT_TRUE(move.clip->Name().starts_with("umbrella_move_"));
    // A tap while it spins neither starts it over nor sounds again.
    const float into = umbrella.anim->CurrentState().normalizedTime;
    const float heard = move.Position();
    app.Tap(umbrella.object);
    app.Step();
    EXPECT_GE(umbrella.anim->CurrentState().normalizedTime, into);
    EXPECT_GE(move.Position(), heard);
  }
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
  EXPECT_EQ(app.Missing(), std::set<std::string>());
}

}  // namespace
}  // namespace brinko

/*
 * Plays the guitar word through from its arrival to its case closing and opening again, in a
 * single run of the app. The test waits for the databases, the guitar and the finished word in
 * turn, because each step relies on the one before. Taps on the guitar are checked through its
 * sources and numOld, taps on the case through its own animator and the guitar's. Errors and
 * missing items are compared at the end, so they cover the whole run.
 */
#include "experiences/catalogue/guitar.h"

#include <gtest/gtest.h>

#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

// Looked up afresh at each call, so no reference is kept from before the target was shown.
BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

TEST(GuitarOnItsFace, StrumsAChordAtEachTapAndItsCaseClosesOverItAndOpensToLetItOut) {
  // Written before the driver is created, so the app already finds the value when it starts.
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  drive::ShowTargets(app, {"cube_02_letter_g"});
  app.Until([] { return FindComponent<Guitar>() != nullptr; }, "the guitar", 10);
  app.Step(3);
  Guitar& guitar = *FindComponent<Guitar>();
  ASSERT_EQ(guitar.sounds.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    ASSERT_TRUE(guitar.sounds[k]->clip) << k;
    EXPECT_EQ(guitar.sounds[k]->clip->Name(), Guitar::kClips[k]);
  }
  // The first chord sounds as it comes, and the tune a second later.
  EXPECT_TRUE(guitar.sounds[0]->IsPlaying());
  app.Wait(1.2f);
  EXPECT_GT(guitar.sounds[7]->Position(), 0);
  app.Until([] { return Gen().wordFinish; }, "the word", 10);

  // Each tap stops the last tap's chord and strums another.
  for (int tap = 0; tap < 3; ++tap) {
    // The index of the chord strummed last, negative if there is none yet. The same chord may come
    // twice running; before then names the source that is sounding now, so the check for silence
    // is skipped.
    const int before = guitar.numOld;
    app.Tap(guitar.object);
    app.Step();
    ASSERT_GE(guitar.numOld, 0);
    EXPECT_TRUE(guitar.sounds[guitar.numOld]->IsPlaying());
    if (before >= 0 && before != guitar.numOld) EXPECT_FALSE(guitar.sounds[before]->IsPlaying());
  }

  Guitar_Case& half = *FindObject("guitar_case_bottom")->Get<Guitar_Case>();
  // Static, so it is reached through the class and not through the half that is tapped; it must be
  // set before the states below can be read.
  ASSERT_TRUE(Guitar_Case::animGuitar);
  EXPECT_TRUE(half.anim->IsInState(Guitar_Case::kOpenStay));
  app.Tap(half.object);
  app.Wait(1.5f);
  EXPECT_TRUE(half.anim->IsInState(Guitar_Case::kClose));
  // The request must be down again once the case has closed; the same holds for "open" after the
  // second tap.
  EXPECT_FALSE(half.anim->GetBool("close"));
  EXPECT_TRUE(Guitar_Case::animGuitar->IsInState("guitar_inside"))
      << Guitar_Case::animGuitar->CurrentState().FullName() << " "
      << Guitar_Case::animGuitar->object->name;
  app.Tap(half.object);
  app.Wait(1.5f);
  EXPECT_TRUE(half.anim->IsInState(Guitar_Case::kOpenStay));
  EXPECT_FALSE(half.anim->GetBool("open"));
  EXPECT_TRUE(Guitar_Case::animGuitar->IsInState("guitar_idle"));
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
  EXPECT_EQ(app.Missing(), std::set<std::string>());
}

}  // namespace
}  // namespace brinko

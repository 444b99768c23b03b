/*
 * Shows the app the cube face of the letter Z and follows the zeppelin that appears on it. One
 * test runs through in order on a single driver: the looping sound, then the stepping offset of
 * the screens, then the flight that a tap starts from rest.
 */
#include "experiences/catalogue/zeppelin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

TEST(ZeppelinOnItsFace, HumsRunsTheLightsOfItsScreensAndFliesALoopWhenTappedAtRest) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  drive::ShowTargets(app, {"cube_05_letter_z"});
  app.Until([] { return Gen().wordFinish && FindComponent<ZeppelinScreen>(); }, "the zeppelin", 10);
  const Ref<Object> holder = FindObject("Parent_Zeppelin");
  ASSERT_TRUE(holder);
  WordBehaviour& airship = *holder->GetInChildren<WordBehaviour>();
  ASSERT_TRUE(airship.aEnv);
  EXPECT_TRUE(airship.aEnv->IsPlaying());
  EXPECT_TRUE(airship.aEnv->loop);

  // The screens step on three times a second, by whole steps.
  ZeppelinScreen& screen = *FindComponent<ZeppelinScreen>();
  const float start = screen.v;
  // Each frame is checked until v has gained 2, so the offset has to change on the way: from a
  // start of 3.4 it must read 3, then 4, then 5, and no fraction in between.
  while (screen.v - start < 2) {
    app.Step();
    const float offset = screen.mat->GetFloat("_Offset");
    EXPECT_EQ(offset, std::floor(screen.v));
  }

  // The tap has to wait for the idle state, since one given in flight starts nothing.
  app.Until([&] { return airship.anim->IsInState("zeppelin_idle"); }, "the zeppelin at rest", 4);
  app.Tap(airship.object);
  app.Wait(0.5f);
  EXPECT_TRUE(airship.anim->IsInState("zeppelin_fly"));
  // A tap in flight changes nothing.
  app.Tap(airship.object);
  app.Wait(5);
  EXPECT_TRUE(airship.anim->IsInState("zeppelin_idle"));
  // Still idle a second later: the tap given in flight was not kept to start another loop.
  app.Wait(1);
  EXPECT_TRUE(airship.anim->IsInState("zeppelin_idle"));
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
  EXPECT_EQ(app.Missing(), std::set<std::string>());
}

}  // namespace
}  // namespace brinko

/*
 * Taps eight organ keys in turn, checking each one's clip and that it sounds by the next step,
 * then holds the last key to follow its sinking and return. The keys are looked up by name, so the
 * organ must have finished appearing first.
 */
#include "experiences/catalogue/organ.h"

#include <fmt/format.h>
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

BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

TEST(OrganOnItsFace, EachKeySoundsItsNoteSinksWhileHeldAndASoundingKeyIsNotStartedOver) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  drive::ShowTargets(app, {"cube_03_letter_o"});
  // Waits for a key component as well as the finished word, because the keys are what the test
  // goes on to find.
  app.Until([] { return Gen().wordFinish && FindComponent<Organ_Key>(); }, "the organ", 10);
  app.Step(2);

  // The top row plays notes 1 to 4, the bottom row 4 to 7.
  const std::pair<std::string, int> keys[] = {
      {"key_white_top_01", 1},     {"key_white_top_02", 2},     {"key_white_top_03", 3},
      {"key_white_top_04", 4},     {"keys_white_bottom_01", 4}, {"keys_white_bottom_02", 5},
      {"keys_white_bottom_03", 6}, {"keys_white_bottom_04", 7}};
  for (const auto& [name, note] : keys) {
    SCOPED_TRACE(name);
    const Ref<Object> key = FindObject(name);
    ASSERT_TRUE(key);
    Organ_Key& spring = *key->Get<Organ_Key>();
    ASSERT_TRUE(spring.sounds.at(0)->clip);
    // Two keys share a note: the last of the top row and the first of the bottom row must both
    // carry "organ_n4".
    EXPECT_EQ(spring.sounds[0]->clip->Name(), fmt::format("organ_n{}", note));
    app.Tap(key);
    app.Step();
    EXPECT_TRUE(spring.sounds[0]->IsPlaying());
  }

  // This key was tapped last, so its note is still running, and the position above zero confirms
  // it before the key is pressed again.
  Organ_Key& last = *FindObject("keys_white_bottom_04")->Get<Organ_Key>();
  const float sounding = last.sounds[0]->Position();
  ASSERT_GT(sounding, 0);
  app.Press(drive::AppDriver::PointOn(last.object));
  app.Wait(0.5f);
  EXPECT_GT(last.sounds[0]->Position(), sounding);
  // A held key rests key_h below its starting height sp.y; after release it must come back to sp.y
  // itself.
  EXPECT_NEAR(last.object->LocalPosition().y, last.sp.y - last.key_h, 0.002f);
  app.Release();
  app.Wait(1);
  EXPECT_NEAR(last.object->LocalPosition().y, last.sp.y, 0.001f);
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
  EXPECT_EQ(app.Missing(), std::set<std::string>());
}

}  // namespace
}  // namespace brinko

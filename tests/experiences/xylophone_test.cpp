#include "experiences/catalogue/xylophone.h"

#include <gtest/gtest.h>

#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/effects/particles.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class XylophoneOnItsFace : public testing::Test {
 protected:
  XylophoneOnItsFace() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"cube_05_letter_x"});
    app.Until([] { return FindComponents<XylophoneKey>().size() == 8; }, "the eight keys", 10);
    app.Wait(1.5f);
    // Seen straight from above, as the driver lays a face, the floating word covers the middle
    // bars; a child holds the cube at a slant.
    BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation).text->SetActive(false);
  }
  ~XylophoneOnItsFace() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  static XylophoneKey& Key(int bar) {
    return *FindObject(fmt::format("xylophone_bar_0{}", bar))->Get<XylophoneKey>();
  }
  static AudioSource& Note(int bar) { return *Key(bar).sounds.front(); }
  static float Dip(int bar) { return Key(bar).sp.y - Key(bar).object->LocalPosition().y; }

  drive::AppDriver app;
};

TEST_F(XylophoneOnItsFace, EachBarTappedSoundsItsOwnNoteOfTheScale) {
  const char* const scale[] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO_Minus"};
  for (int bar = 1; bar <= 8; ++bar) {
    SCOPED_TRACE(bar);
    app.Tap(Key(bar).object);
    app.Step(2);
    ASSERT_TRUE(Note(bar).clip);
    EXPECT_EQ(Note(bar).clip->Name(), scale[bar - 1]);
    EXPECT_TRUE(Note(bar).IsPlaying());
    // Its notes rise 0.3 further along for each later bar.
    EXPECT_NEAR(Key(bar).object->GetInChildren<MusicNotes>()->object->LocalPosition().x,
                0.3f * (bar - 1), 1e-4f);
    app.Wait(0.3f);
  }
}

TEST_F(XylophoneOnItsFace, AHeldBarStaysDownAndSwingsBackWhenLetGo) {
  app.Press(drive::Driver::PointOn(Key(3).object));
  app.Wait(0.3f);
  EXPECT_NEAR(Dip(3), Key(3).key_h, 1e-4f);
  const float played = Note(3).Position();
  app.Release();
  app.Wait(2);
  EXPECT_NEAR(Dip(3), 0, 1e-3f);

  // A second tap while the note still rings starts it over.
  app.Tap(Key(3).object);
  app.Step(2);
  EXPECT_LT(Note(3).Position(), played);
}

TEST_F(XylophoneOnItsFace, TheWandStrikesTheBarsItCrossesAndStaysWithinReach) {
  const XylophoneWand& wand = *FindComponent<XylophoneWand>();
  // At rest it lies off the bars, and none sounds.
  for (int bar = 1; bar <= 8; ++bar)
    EXPECT_FALSE(Key(bar).pressed || Note(bar).IsPlaying()) << bar;

  // Swept along the row, its head strikes the bars on the way and lets each go as it leaves. The
  // row is aimed at once, before the sweep: a point on the last bar taken later depends on how much
  // of it the wand covers by then.
  const Vec2 row = drive::Driver::PointOn(Key(8).object);
  app.Press(drive::Driver::PointOn(wand.object));
  app.MoveTo(row, 0.4f);
  std::set<int> struck;
  for (int step = 1; step <= 16; ++step) {
    app.MoveTo(row - Vec2(20 * step, 0), 0.08f);
    for (int bar = 1; bar <= 8; ++bar) {
      if (!Key(bar).pressed) continue;
      struck.insert(bar);
      EXPECT_TRUE(Note(bar).IsPlaying()) << bar;
    }
  }
  EXPECT_GE(struck.size(), 4u);

  // Dragged far off, it stays within reach of the xylophone.
  app.MoveTo({5, 5}, 0.6f);
  app.Wait(0.3f);
  EXPECT_LE(glm::length(wand.object->LocalPosition()), wand.max_distance + 1e-3f);
  for (int bar = 1; bar <= 8; ++bar)
    EXPECT_FALSE(Key(bar).pressed) << bar;
  app.Release();
}

}  // namespace
}  // namespace brinko

/*
 * Opens a workbook page in the running app and checks that a bee, a flower and a honey pot are put
 * together rightly and answer taps. The fixture switches the app to books, has the targets loaded,
 * shows the page and waits until the honey is in the scene. The tests then find the objects by
 * name and read their animators and sounds. Each test also fails at its end if the app has
 * reported errors or missing content.
 */
#include "experiences/catalogue/bee_flower_honey.h"

#include <gtest/gtest.h>

#include "ar/brinko_trackable_event_handler.h"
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

/// The bee page of the values workbook, in sight.
class BeePage : public testing::Test {
 protected:
  BeePage() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    AppModes& modes = AppModes::Instance();
    // The three modes are set before the signal below is emitted, so that whoever answers it finds
    // the book already chosen.
    modes.appType = APPTYPE::TQ;
    modes.ARDisplay = ARDISPLAY::BOOKS;
    modes.tqMode = TQMODE::JQV1;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"marker_jqv1_bee"});
    // The honey stands for the whole group; the second after it gives the group time to settle.
    app.Until([] { return FindObject("honey(Clone)") != nullptr; }, "the group", 10);
    app.Wait(1);
  }
  ~BeePage() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  // For names that the page has already brought in, which the constructor's waits see to.
  static Object& Named(const char* name) { return *FindObject(name); }
  static Animator& Anim(const char* name) { return *Named(name).GetInChildren<Animator>(); }

  drive::AppDriver app;
};

TEST_F(BeePage, TheBeeCarriesTheHoneyBesideTheFlowerWithNoWordAndNoSurroundings) {
  const BrinkoGeneration& gen =
      BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
  EXPECT_FALSE(gen.text);
  EXPECT_FALSE(gen.environment);
  ASSERT_TRUE(gen.character);
  EXPECT_EQ(gen.character->Child(0).name, "Group");

  Object& bee = Named("bee(Clone)");
  bool underBee = false;
  // Climbs from the honey to the root, because the pot may hang at any depth under the bee, on a
  // bone for instance.
  for (Ref<Object> up = Named("honey(Clone)").Parent(); up; up = up->Parent())
    underBee = underBee || up == Ref<Object>(bee);
  EXPECT_TRUE(underBee);
  EXPECT_TRUE(Named("flower(Clone)").Get<WordBehaviour>());
  // The bee hums on its second source from the start.
  const WordBehaviour& buzz = *bee.Get<WordBehaviour>();
  ASSERT_GE(buzz.sounds.size(), 2u);
  ASSERT_TRUE(buzz.sounds[1]->clip);
  EXPECT_EQ(buzz.sounds[1]->clip->Name(), "bee_idle_fly");
  EXPECT_TRUE(buzz.sounds[1]->loop && buzz.sounds[1]->IsPlaying());
}

TEST_F(BeePage, TheBeeAndTheFlowerAnswerTheirOwnTapsAndThePotFliesWithTheBee) {
  // Noted before the tap: the pot has no tap of its own here, and its change of place shows that
  // it is carried along.
  const Vec3 pot = Named("honey(Clone)").Position();
  app.Tap(Named("bee(Clone)"));
  app.Wait(0.6f);
  EXPECT_FALSE(Anim("bee(Clone)").IsInState("Bee State.bee_idle"));
  // The flower must still be idle while the bee moves, or one tap would be answered by both.
  EXPECT_TRUE(Anim("flower(Clone)").IsInState("Flower State.flower_idle"));
  EXPECT_GT(glm::distance(Named("honey(Clone)").Position(), pot), 0.01f);

  // Gives the bee time to return to idle, which the last check relies on when it is the flower's
  // turn.
  app.Wait(3);
  app.Tap(Named("flower(Clone)"));
  app.Wait(0.4f);
  EXPECT_FALSE(Anim("flower(Clone)").IsInState("Flower State.flower_idle"));
  EXPECT_TRUE(Anim("bee(Clone)").IsInState("Bee State.bee_idle"));
}

}  // namespace
}  // namespace brinko

/*
 * Opens the app on a balloon scene through a simulated camera and checks how the balloons drift
 * and how they answer a tap. The fixture shows the target and waits until the loader is idle and a
 * balloon exists. The balloons are let go only a little later, so the tests wait again before they
 * expect any force or sound. Positions and forces are read straight from the scene objects.
 */
#include "experiences/catalogue/balloons.h"

#include <gtest/gtest.h>

#include "content/async_experience_loader.h"
#include "core/setting_keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class BalloonsOverTheTown : public testing::Test {
 protected:
  BalloonsOverTheTown() {
    // Set before the app is run on to its main scene, so that the setting is already there when it
    // is read.
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.ChooseProduct("WYJ12");
    drive::ShowTargets(app, {"marker_wyj12_letter_gl"});
    app.Until(
        [] {
          return FindComponent<AsyncExperienceLoader>() &&
                 !FindComponent<AsyncExperienceLoader>()->IsLoading() && FindComponent<BalloonAR>();
        },
        "the balloons", 10);
  }

  static std::vector<Ref<BalloonAR>> Balloons() { return FindComponents<BalloonAR>(); }

  drive::AppDriver app;
};

TEST_F(BalloonsOverTheTown, SixBalloonsFloatAtTheirHeightsAndDriftSideways) {
  ASSERT_EQ(Balloons().size(), 6);
  const Ref<Object> town = FindObject("EnvironmentCity");
  ASSERT_TRUE(town && town->ChildCount() == 1);
  // Long enough for the balloons to be let go; forceOn is asserted below before any drift is
  // measured.
  app.Wait(1.2f);
  std::vector<Vec3> before;
  for (const Ref<BalloonAR>& balloon : Balloons()) {
    EXPECT_EQ(balloon->object->GetAll<BalloonAR>().size(), 1);
    EXPECT_TRUE(balloon->object->Get<SphereCollider>());
    ASSERT_TRUE(balloon->forceOn);
    EXPECT_FALSE(balloon->rigidbody->useGravity);
    // Only the size of the push is fixed: a balloon may drift to either side, hence the absolute
    // value here and in the distance below.
    EXPECT_FLOAT_EQ(std::abs(balloon->rigidbody->constantForce.x), 0.2f);
    before.push_back(balloon->object->LocalPosition());
  }
  app.Wait(2);
  for (size_t index = 0; index < before.size(); ++index) {
    // Balloons() is asked again, and its order must match that of the first pass for index to mean
    // the same balloon.
    const Vec3 now = Balloons()[index]->object->LocalPosition();
    EXPECT_NEAR(now.y, before[index].y, 1e-4f) << index;
    EXPECT_GT(std::abs(now.x - before[index].x), 0.01f) << index;
  }
}

TEST_F(BalloonsOverTheTown, ATapPushesABalloonAwayWithASqueak) {
  // Before it is let go, a tap does nothing.
  const Ref<BalloonAR> early = Balloons().front();
  ASSERT_FALSE(early->sounds.empty());
  early->OnPress();
  EXPECT_FALSE(early->sounds.front()->IsPlaying());

  app.Wait(1.2f);
  // Tries the balloons in turn until one can be tapped. The first success is checked and ends the
  // test through the return; running out of balloons reaches the failure at the end.
  for (const Ref<BalloonAR>& balloon : Balloons()) {
    try {
      app.Tap(balloon->object);
    } catch (const drive::DriveError&) {
      continue;  // Behind the town or off the screen.
    }
    const Vec3 force = balloon->rigidbody->constantForce;
    // The tap raises the sideways push from 0.2 to 0.5 and adds one of the same size along
    // negative z, away from the viewer.
    EXPECT_FLOAT_EQ(std::abs(force.x), 0.5f);
    EXPECT_FLOAT_EQ(force.z, -0.5f);
    const AudioSource& voice = *balloon->sounds.front();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_TRUE(voice.clip && voice.clip->Name().starts_with("balloon_touch_"))
        << voice.clip->Name();
    return;
  }
  FAIL() << "no balloon could be touched";
}

}  // namespace
}  // namespace brinko

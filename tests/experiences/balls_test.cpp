/*
 * Shows a cube face to the app and follows the ball on it through a kick, a fall and its
 * replacement. A Ref turns false once its object is destroyed, so the tests keep a Ref to the
 * first ball to see when it goes and search the scene again for the next. Times are counted from
 * the fixture, which has already let the scene run for two seconds.
 */
#include "experiences/catalogue/balls.h"

#include <gtest/gtest.h>

#include "ar/brinko_data_trackable.h"
#include "content/async_experience_loader.h"
#include "core/setting_keys.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class BallsOnTheirFace : public testing::Test {
 protected:
  BallsOnTheirFace() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    // Targets can be recognised only once a database is active, so the cube is not shown before
    // that.
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"cube_01_letter_b"});
    app.Until(
        [] {
          return FindComponent<AsyncExperienceLoader>() &&
                 !FindComponent<AsyncExperienceLoader>()->IsLoading();
        },
        "the loader", 10);
    app.Wait(2);
  }
  drive::AppDriver app;
};

TEST_F(BallsOnTheirFace, AKickedBallFliesOffAndANewOneComesASecondLater) {
  const Ref<Ball> first = FindComponent<Ball>();
  ASSERT_TRUE(first);
  const Vec3 rest = first->object->Position();
  const Vec2 on = drive::Driver::PointOn(first->object);
  // A quick drag of 80 pixels in a tenth of a second, starting on the ball, is the kick.
  app.Press(on);
  app.MoveTo(on + Vec2(0, -80), 0.1f);
  app.Release();
  app.Wait(0.5f);
  ASSERT_TRUE(first);
  EXPECT_GT(glm::length(first->object->Position() - rest), 5);
  EXPECT_FALSE(FindComponent<Balls>()->walls->IsActive());
  // 0.5 + 0.7 = 1.2 s after the release, just past the second that the change takes. The walls,
  // down while the ball flies off, are up again with the new one.
  app.Wait(0.7f);
  EXPECT_FALSE(first);
  const Ref<Ball> next = FindComponent<Ball>();
  ASSERT_TRUE(next);
  EXPECT_TRUE(FindComponent<Balls>()->walls->IsActive());
}

TEST_F(BallsOnTheirFace, AnUnkickedBallFallsOntoTheFieldAndIsReplacedAfterTwelveSeconds) {
  const Ref<Ball> first = FindComponent<Ball>();
  ASSERT_TRUE(first);
  const Balls& balls = *FindComponent<Balls>();
  const auto height = [&] {
    // Height is measured along the field's own normal, since the face need not lie level in the
    // world.
    const Vec3 n = glm::normalize(balls.ground->Up());
    return glm::dot(n, first->object->Position() - balls.ground->Position());
  };
  // Placed above the field, it has fallen and come to rest on it.
  app.Wait(3);
  EXPECT_LT(height(), first->scale * 0.6f * balls.object->WorldScale().x);
  EXPECT_GT(height(), 0);
  // With the fixture's 2 s and the 3 s above this makes 9 s, and the ball is still there; 3.5 s
  // more gives 12.5, past the twelve.
  app.Wait(4);
  EXPECT_TRUE(first);
  app.Wait(3.5f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(FindComponent<Ball>());
}

TEST_F(BallsOnTheirFace, TheVolumeOfABounceGrowsWithItsSpeed) {
  const Balls& balls = *FindComponent<Balls>();
  EXPECT_FLOAT_EQ(balls.ImpactVolume(2.5f), 0.5f);
  // Full volume is reached at a speed of 4, and faster bounces stay at 1.
  EXPECT_FLOAT_EQ(balls.ImpactVolume(4), 1);
  EXPECT_FLOAT_EQ(balls.ImpactVolume(9), 1);
}

}  // namespace
}  // namespace brinko

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/tracking/tracker.h"
#include "tests/covers/cover_fixture.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/script.h"

namespace brinko {
namespace {

/// Cube faces whose scene is held to the camera straight over the face and leant as a child holds
/// a phone over a table.
class SceneFromAbove : public ScriptOnScreen {};

TEST_P(SceneFromAbove, ShowsItsSideAndStaysOnTheScreenClearOfItsButtonsAndBars) {
  struct Face {
    const char* target;
    /// What the face brings, where it brings one of two at random.
    const char* word;
    /// The figure, whose upright must not point at the camera.
    const char* figure;
    /// What floats round the figure, held to the screen's sides as well.
    const char* around = nullptr;
  };
  Run("until Main\n");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  for (const Face& face : std::vector<Face>{
           {"cube_03_letter_m", "magic", "hat"},
           {"cube_05_letter_v", "volcano", "volcano(Clone)"},
           {"cube_05_letter_z", "zeppelin", "zeppelin(Clone)", "zeppelin_environment(Clone)"},
           {"cube_02_letter_j", "jaguar", "jaguar(Clone)"},
           {"cube_01_letter_e", "star", "star(Clone)"}}) {
    for (const char* lean : {"0", "35"}) {
      SCOPED_TRACE(testing::Message() << face.target << " leant " << lean);
      Run(std::string("show none\nwait 1\nlook ") + lean + "\nshow " + face.target + "\nplace " +
          face.word + "\nwait 6\n");
      const std::vector<Ref<Object>> figures = drive::FindSeen(face.figure);
      ASSERT_EQ(figures.size(), 1u) << face.figure;
      Object& figure = *figures.front();
      // Its upright seen end on shows a disc or a roof: at least a third of its height must show.
      const Vec3 sight = Normalized(figure.Position() - Camera::Main()->object->Position());
      EXPECT_LT(std::abs(glm::dot(Normalized(figure.Up()), sight)), 0.94f) << "seen end on";
      const Rect seen = *drive::SeenRect(figure);
      const Vec2 screen = GetParam().pixels;
      EXPECT_GT(seen.min.x, 0);
      EXPECT_LT(seen.Max().x, screen.x);
      EXPECT_GT(seen.min.y, 0);
      EXPECT_LT(seen.Max().y, screen.y);
      for (const auto& [control, rect] : ControlsSeen())
        EXPECT_FALSE(seen.Overlaps(rect)) << "under " << control;
      if (face.around) ExpectBetweenTheSides(face.around, screen.x);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneFromAbove, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/script.h"

namespace brinko {
namespace {

/// Where the figures of a cover's scene come on each screen.
class CoverOnScreen : public testing::TestWithParam<ScreenShape> {
 protected:
  ~CoverOnScreen() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }
  void Run(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    drive::RunScript(app, script, output);
  }

  drive::AppDriver app{{.driver = {.screen = GetParam()}}};
};

TEST_P(CoverOnScreen, ItsFiguresStayOnTheScreenAndOutFromUnderThePlayButton) {
  struct Cover {
    const char* book;
    const char* marker;
    /// The figures that reached the play button or the screen's edge, or that stood hidden.
    std::vector<const char*> figures;
    bool regional = false;
  };
  Run("until Main\n");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  for (const Cover& cover : std::vector<Cover>{
           {"VKT45", "cover_vkt45", {"Companion", "ball_pelota(Clone)", "dog(Clone)"}},
           {"VKT56", "cover_vkt56", {"Companion", "Companion 1", "Companion 2"}},
           {"QZTMX", "marker_stand_mx_2", {"ship_nave(Clone)", "Companion"}},
           {"YWP3",
            "cover_book_ywp3_marker",
            {"quillan_oska(Clone)", "dog", "Companion Boy", "Companion Girl"},
            true}}) {
    SCOPED_TRACE(cover.marker);
    Run(std::string("show none\nregional ") + (cover.regional ? "on" : "off") + "\nbook " +
        cover.book + "\nwait 3\nshow " + cover.marker + "\nwait 6\n");
    const std::vector<Ref<Object>> play = drive::FindSeen("ButtonActivities");
    ASSERT_EQ(play.size(), 1u);
    const Rect button = *drive::SeenRect(*play.front());
    const Vec2 screen = GetParam().pixels;
    for (const char* name : cover.figures) {
      const Ref<Object> figure = FindObject(name);
      ASSERT_TRUE(figure) << name;
      const std::optional<Rect> seen = drive::SeenRect(*figure);
      ASSERT_TRUE(seen) << name;
      EXPECT_GT(seen->min.x, 0) << name;
      EXPECT_LT(seen->Max().x, screen.x) << name;
      EXPECT_FALSE(seen->Overlaps(button)) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CoverOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko

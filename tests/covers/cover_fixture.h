#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/tracking/tracker.h"
#include "platform/ui/graphic.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/script.h"

namespace brinko {

/// The play button, the corner buttons and the bars at the top, where the main scene draws them
/// over the camera's picture, by name.
inline std::vector<std::pair<std::string, Rect>> ControlsSeen() {
  std::vector<std::pair<std::string, Rect>> controls;
  for (const Ref<Object>& group : MainSceneLink::Instance().view->controls) {
    for (const Ref<Graphic>& graphic : group->GetAllInChildren<Graphic>()) {
      if (const std::optional<Rect> seen = drive::SeenRect(*graphic->object))
        controls.emplace_back(graphic->object->name, *seen);
    }
  }
  return controls;
}

/// Holds the one seen object of that name, a scene's ground or sky, between the screen's sides.
inline void ExpectBetweenTheSides(const char* name, float screenWidth) {
  const std::vector<Ref<Object>> seen = drive::FindSeen(name);
  ASSERT_EQ(seen.size(), 1u) << name;
  const Rect rect = *drive::SeenRect(*seen.front());
  EXPECT_GT(rect.min.x, 0) << name;
  EXPECT_LT(rect.Max().x, screenWidth) << name;
}

/// The real app on the screen of the test's parameter, driven by lines of the driver's script; it
/// must end with no errors logged and nothing missing.
class ScriptOnScreen : public testing::TestWithParam<ScreenShape> {
 protected:
  ~ScriptOnScreen() override {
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

struct CoverShow {
  const char* language = "EN";
  /// Runs before the cover is shown, as the choices of the dispatch do. It is given the app, since
  /// it runs while the fixture is being made.
  std::function<void(drive::AppDriver&)> ready;
  /// Game seconds from the scene's first frame until the test begins.
  float settle = 1;
  ScreenShape screen = kTabletScreen;
};

/// The real app in a workbook, with that book's cover shown to the camera until the component
/// `Shown` of its scene is there.
template <class Shown>
class CoverScene : public testing::Test {
 protected:
  CoverScene(const char* book, const char* marker, const CoverShow& how = {})
      : app({.driver = {.screen = how.screen}, .language = how.language}) {
    Run(std::string("until Main\nbook ") + book + "\n");
    if (how.ready) how.ready(app);
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    Run(std::string("show ") + marker + "\n");
    app.Until([] { return bool(FindComponent<Shown>()); }, "the cover's scene", 10);
    app.Wait(how.settle);
    shown = FindComponent<Shown>();
  }
  ~CoverScene() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }
  void Run(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    RunScript(app, script, output);
  }

  drive::AppDriver app;
  Ref<Shown> shown;
};

}  // namespace brinko

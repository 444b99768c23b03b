#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/find.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/script.h"

namespace brinko {

/// The real app in a workbook, with that book's cover shown to the camera until the component
/// `Shown` of its scene is there.
template <class Shown>
class CoverScene : public testing::Test {
 protected:
  CoverScene(const char* book, const char* marker) : app({.language = "EN"}) {
    Run(std::string("until Main\nbook ") + book + "\n");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    Run(std::string("show ") + marker + "\n");
    app.Until([] { return bool(FindComponent<Shown>()); }, "the cover's scene", 10);
    app.Wait(1);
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

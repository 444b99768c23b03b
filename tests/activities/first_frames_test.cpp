#include <gtest/gtest.h>

#include "challenges/framework/activities.h"
#include "platform/base/game_thread.h"
#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

constexpr int kFramesAfterTheLoader = 60;

std::vector<std::string> Slugs() {
  RegisterFamilies();
  std::vector<std::string> slugs;
  for (const Activity* activity : Activities::All())
    slugs.push_back(activity->slug);
  return slugs;
}

using FirstFrames = testing::TestWithParam<std::string>;

// What a board shows, says and draws with is made ready while the loader shows, so that its first
// frames only draw: one that pays for a decode, a first upload or a program there stutters.
TEST_P(FirstFrames, OnlyDraw) {
  const Activity& activity = *Activities::Find(GetParam());
  AppDriver driver({.language = NameOf(activity.languages.front())});
  // The first frame makes the GL context; the main scene is not drawn, which keeps this quick and
  // leaves to the activity all that it shows.
  bool first = true;
  FrameMeter meter{.drawing = [&first] {
    const std::string& scene = Scenes::Current();
    return std::exchange(first, false) || (scene != "Main" && scene != "Intro");
  }};
  driver.Meter(&meter);
  driver.Open(activity.slug);
  driver.Until([] { return Scenes::Current() != "Loader" && Scenes::Current() != "Main"; },
               "the activity after the loader");
  GameThread::TakeNames();
  std::string paid;
  for (int frame = 0; frame < kFramesAfterTheLoader; ++frame) {
    driver.Step();
    const Frame::Stats stats = Frame::LastStats();
    const std::vector<std::string> names = GameThread::TakeNames();
    if (stats.decodes + stats.firstUploads + stats.programBuilds == 0) continue;
    paid +=
        fmt::format("\n  frame {}: {} decodes, {} first uploads, {} programs built: {}", frame,
                    stats.decodes, stats.firstUploads, stats.programBuilds, fmt::join(names, ", "));
  }
  driver.Meter(nullptr);
  EXPECT_EQ(paid, "") << activity.slug << " paid in its first frames for:" << paid;
}

INSTANTIATE_TEST_SUITE_P(Activity, FirstFrames, testing::ValuesIn(Slugs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace brinko::drive

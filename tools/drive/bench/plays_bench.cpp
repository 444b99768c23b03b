// Activities played to their end by their players, every frame drawn: what a child's own moves
// cost (a view looked round by dragging, a machine steered), on the screen chosen.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iostream>

#include "core/setting_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "shell/brinko_screen_timer.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

constexpr double kLogicBudget = 2;
constexpr double kFrameBudget = 16;

/// Those that a child drives most: the kitchens looked round, the machines steered by the
/// joystick, the flock led by dragging.
const std::vector<std::string> kDriven = {
    "LIN_MAT_Syllable_Kitchen_1",         "LIN_KIN_Kitchen_Words_Diphthongs_1",
    "INTRA_VIS_Emotion_Machine_1",        "LIN_KIN_Machine_Words_1",
    "MAT_VIS_Orientation_Before_After_2", "INTER_KIN_Lead_Flock_1"};

bool InActivity() {
  const std::string& scene = Scenes::Current();
  return scene != "Main" && scene != "Loader" && scene != "Intro" && scene != "Synchronization";
}

}  // namespace

Figures BenchPlays(const BenchOptions& options) {
  AppOptions app;
  app.driver.screen = options.screen;
  AppDriver driver(app);
  driver.UntilScene("Main");
  // Many activities in a row outlast the child's screen time, whose break window would stop the
  // next one: the parents' switch for it is turned off, as the figures are the activities' own.
  Settings::SetInt(SettingKeys::BREAK_TIME_ACTIVED, 2);
  BrinkoScreenTimer::Stop();
  // One drawn frame makes the GL context, which the first activity's loader sends to.
  FrameMeter first{.drawing = [] { return true; }};
  driver.Meter(&first);
  driver.Step();
  Figures figures;
  const std::string screen = options.screen.pixels == kPhoneScreen.pixels ? "phone" : "tablet";
  for (const std::string& slug : options.slugs.empty() ? kDriven : options.slugs) {
    FrameMeter meter{.drawing = InActivity};
    driver.Meter(&meter);
    const RunReport report = PlayActivity(driver, slug, false);
    driver.Meter(nullptr);
    if (!report.succeeded)
      throw std::runtime_error(slug + " did not play to its end cleanly: " + report.json.Dump());
    const double frame = Percentile99(meter.whole);
    const double logic = Percentile99(meter.logicProcessor);
    std::vector<double> sorted = meter.whole;
    std::ranges::sort(sorted, std::greater{});
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    sorted.resize(std::min<size_t>(sorted.size(), 4));
    std::cerr << fmt::format(
                     "{{\"slug\":\"{}\",\"screen\":\"{}\",\"frames\":{},\"frame_median_ms\":{:.2f},"
                     "\"frame_p99_ms\":{:.2f},\"frame_slowest_ms\":[{:.2f}],"
                     "\"frame_slowest_drawn\":{},\"logic_processor_p99_ms\":{:.2f}}}",
                     slug, screen, meter.whole.size(), median, frame, fmt::join(sorted, ","),
                     SlowestDrawn(meter).Dump(), logic)
              << std::endl;
    figures.push_back(
        {fmt::format("{} played on the {}, frame p99", slug, screen), frame, "ms", kFrameBudget});
    figures.push_back(
        {fmt::format("{} played on the {}, logic in processor time, p99", slug, screen), logic,
         "ms", kLogicBudget});
  }
  return figures;
}

}  // namespace brinko::drive

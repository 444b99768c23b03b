// Activities played to their end by their players, every frame drawn: what a child's own moves
// cost (a view looked round by dragging, a machine steered), on the screen chosen.

#include <fmt/format.h>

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
    const MachineLoad load;
    const RunReport report = PlayActivity(driver, slug, false);
    const double others = load.OthersCores();
    driver.Meter(nullptr);
    if (!report.succeeded)
      throw std::runtime_error(slug + " did not play to its end cleanly: " + report.json.Dump());
    const double frame = Percentile99(meter.whole);
    const double frame999 = Percentile(meter.whole, 0.999);
    const double slowest = meter.whole.empty() ? 0 : std::ranges::max(meter.whole);
    const double logic = Percentile99(meter.logicProcessor);
    // A single slow frame is a hitch that the child sees, but only on a machine whose other work
    // left the frame its cores is it the activity's fault.
    const bool judged = others < kLowLoadCores;
    std::cerr << Json::Object({{"slug", slug},
                               {"screen", screen},
                               {"frames", static_cast<int>(meter.whole.size())},
                               {"frame_median_ms", std::round(Median(meter.whole) * 100) / 100},
                               {"frame_p99_ms", std::round(frame * 100) / 100},
                               {"frame_p999_ms", std::round(frame999 * 100) / 100},
                               {"frame_slowest_ms", Slowest(meter.whole)},
                               {"frame_slowest_drawn", SlowestDrawn(meter)},
                               {"frame_costliest_drawn", CostliestDrawn(meter)},
                               {"logic_processor_p99_ms", std::round(logic * 100) / 100},
                               {"others_cores", std::round(others * 10) / 10},
                               {"judged", judged}})
                     .Dump()
              << std::endl;
    figures.push_back(
        {fmt::format("{} played on the {}, frame p99", slug, screen), frame, "ms", kFrameBudget});
    figures.push_back(
        {fmt::format("{} played on the {}, frame p99.9", slug, screen), frame999, "ms", kNoBudget});
    figures.push_back(
        {judged ? fmt::format("{} played on the {}, slowest frame", slug, screen)
                : fmt::format("{} played on the {}, slowest frame, not judged: the rest of the "
                              "machine kept {:.1f} cores busy",
                              slug, screen, others),
         slowest, "ms", judged ? kFrameBudget : kNoBudget});
    figures.push_back(
        {fmt::format("{} played on the {}, logic in processor time, p99", slug, screen), logic,
         "ms", kLogicBudget});
  }
  return figures;
}

}  // namespace brinko::drive

#include <iostream>

#include "challenges/framework/activities.h"
#include "challenges/framework/hub_access_activities.h"
#include "core/app_modes.h"
#include "platform/scene/find.h"
#include "theme/view_3d.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

constexpr double kFrameBudget = 16;
constexpr double kLogicBudget = 2;
constexpr const char* kSlug = "MAT_VIS_3_Sum_Sets";
constexpr int kHundred = 100;

}  // namespace

Figures BenchSets(const BenchOptions&) {
  // The workbook edition that adds sets up to a hundred: its last level shows 25 and 75 side by
  // side, and totals of a hundred objects.
  AppDriver driver;
  driver.UntilScene("Main");
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = TQMODE::KVY3;
  // That workbook's own pages lead there; here the activity is opened as they would open it.
  HubAccessActivities::OpenActivity(Activities::Find(kSlug)->Info(), true);
  driver.UntilScene(Activities::Find(kSlug)->scene);
  // The most objects that a view of the game shows at once. The frames that show a hundred
  // objects in all, on a board or as a total, are the ones measured.
  int largest = 0;
  FrameMeter meter{.drawing = [&largest] {
    int shown = 0;
    for (const Ref<theme::View3D>& view : FindComponents<theme::View3D>()) {
      const int objects = Count(view->Stage().Children());
      largest = std::max(largest, objects);
      if (view->object->IsActive()) shown += objects;
    }
    return shown >= kHundred;
  }};
  driver.Meter(&meter);
  const RunReport report = PlayActivity(driver, kSlug, false);
  driver.Meter(nullptr);
  if (!report.json["finished"].AsBool()) std::cerr << report.json.Dump() << std::endl;
  return {{"frames that show a hundred objects, with drawing, p99", Percentile99(meter.whole), "ms",
           kFrameBudget},
          {"frames that show a hundred objects, logic in processor time, p99",
           Percentile99(meter.logicProcessor), "ms", kLogicBudget},
          {"frames that show a hundred objects, short of a hundred such frames",
           std::max(0.0, 100.0 - static_cast<double>(meter.whole.size())), "", 0},
          {"objects in the largest set shown, short of a hundred", kHundred - largest + 0.0, "", 0},
          {"sets of up to a hundred not played to the end",
           report.json["finished"].AsBool() ? 0.0 : 1, "", 0}};
}

}  // namespace brinko::drive

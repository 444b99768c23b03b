// The whole app against the clock: how soon it shows, what it holds, how its activities run.
// Frames are drawn in software at the screen chosen (the tablet's by default), as on a machine with
// no graphics card.

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>
#include <ranges>
#include <sstream>
#include <thread>

#include "challenges/framework/activities.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/bench/virtual_display.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameBudget = 0.4;
constexpr double kMainMemoryBudget = 200;
constexpr double kLogicBudget = 2;
constexpr double kFrameBudget = 16;
/// In megabytes, over the passes.
constexpr double kMemoryGrowthBudget = 5;
/// What the loader waits at least before it shows an activity, and the frames of its two scene
/// changes.
constexpr double kLoaderMinimum = 1.0;
constexpr double kOpeningBudget = kLoaderMinimum + 2.0 / 60;
/// Of touches at random in each activity.
constexpr float kPlaySeconds = 3;
/// Times that every activity is played, when none is named: each is measured against itself on
/// the last of them.
constexpr int kPasses = 3;

/// Seconds since this process began, from the kernel's own count (in its clock ticks).
double ProcessAge() {
  std::ifstream statFile("/proc/self/stat");
  std::string line;
  std::getline(statFile, line);
  // The command's name, in brackets, may hold spaces; the fields after it are plain.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int index = 3; index < 22; ++index) {
    fields >> field;
  }
  double startTicks = 0;
  fields >> startTicks;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Megabytes resident in memory now, of that line of the process's status: all of it, or only
/// what is backed by files ("RssFile:"), which the system can drop and read again.
double ResidentMegabytes(std::string_view field = "VmRSS:") {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

/// Megabytes that the program holds from the heap, whether or not the heap gave them back.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The scenes of the app's start (the intro and the first synchronisation) and the ones between
/// activities are not an activity's, though the first activity of a run comes after them.
bool InActivity() {
  const std::string& scene = Scenes::Current();
  return scene != "Main" && scene != "Loader" && scene != "Intro" && scene != "Synchronization";
}

/// The activities that the driver's language has, in their registered order.
std::vector<const Activity*> Playable() {
  std::vector<const Activity*> playable;
  const std::string language = AsciiUpper(Device::Current().language);
  for (const Activity* activity : Activities::All()) {
    if (std::ranges::any_of(activity->languages,
                            [&](LANGUAGE each) { return NameOf(each) == language; }))
      playable.push_back(activity);
  }
  return playable;
}

/// From the first frame drawn after start to the main scene settled, on a data folder that already
/// has its account, as on any start but the very first: so the first frame comes of the same work
/// as the app's own start, and of nothing else of the bench.
void MeasureStart(const std::filesystem::path& dataFolder, Figures& figures) {
  AppDriver driver({.dataFolder = dataFolder});
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Step();
  figures.push_back(
      {"first frame, from the start of the process (driver's start path, software GL)",
       ProcessAge(), "s", kFirstFrameBudget});
  driver.UntilScene("Main");
  driver.Wait(3);
  driver.Meter(nullptr);
  figures.push_back({"resident memory at the main scene (with the local server)",
                     ResidentMegabytes(), "MB", kMainMemoryBudget});

  // Opened once, the activity's content is in memory; the second opening is the cached one.
  const Activity& activity = *Playable().front();
  // From the finger lifted off the activity's card, when a tap is a tap.
  double tapped = 0;
  Clock::time_point start;
  driver.lifting.Connect([&] {
    tapped = Time::UnscaledNow();
    start = Clock::now();
  });
  for (int opening = 0; opening < 2; ++opening) {
    driver.Meter(&meter);
    driver.Open(activity.slug);
    double loaderShown = 0;
    driver.Until(
        [&] {
          if (loaderShown == 0 && Scenes::Current() == "Loader") loaderShown = Time::UnscaledNow();
          return InActivity();
        },
        "the activity after the loader");
    driver.Meter(nullptr);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double game = Time::UnscaledNow() - tapped;
    if (opening == 1) {
      figures.push_back({"opening a cached activity (" + activity.slug +
                             "), the later of its game "
                             "time and its frames' work",
                         std::max(game, wall), "s", kOpeningBudget});
      figures.push_back({"its game time", game, "s", kOpeningBudget});
      figures.push_back({"of which from the tap to the loader", loaderShown - tapped, "s",
                         kOpeningBudget - kLoaderMinimum});
      figures.push_back({"work of the frames of that opening", wall, "s", kLoaderMinimum});
    }
    ReturnToMain(driver);
  }
}

/// Runs the start's measures in a new process of this program, on a data folder given an account
/// here, and takes the figures that it prints.
void MeasureStartApart(Figures& figures) {
  const TempFolder dataFolder;
  {
    const AppDriver seeding({.dataFolder = dataFolder.Path()});
  }
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string folder = dataFolder.Path();
  const char* arguments[] = {program.c_str(), "bench",        "app",
                             "--start-in",    folder.c_str(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                  const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string printed;
  for (char chunk[4096]; const ssize_t read = ::read(output[0], chunk, sizeof chunk);) {
    if (read < 0) break;
    printed.append(chunk, read);
  }
  close(output[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
    throw std::runtime_error("the start could not be measured apart");
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    const std::optional<Json> figure = Json::Parse(line);
    if (!figure) continue;
    figures.push_back({(*figure)["name"].AsString(), (*figure)["value"].AsDouble(),
                       (*figure)["unit"].AsString(), (*figure)["budget"].AsDouble()});
  }
}

/// The activities named, in their order; all the playable ones when none is named.
std::vector<const Activity*> Chosen(const std::vector<std::string>& slugs) {
  if (slugs.empty()) return Playable();
  std::vector<const Activity*> chosen;
  for (const std::string& slug : slugs) {
    const Activity* activity = Activities::Find(slug);
    if (!activity) throw std::runtime_error("there is no activity " + slug);
    chosen.push_back(activity);
  }
  return chosen;
}

/// Every activity in a row, each played briefly by touches at random, with its frames drawn, and
/// the whole row again on later passes. What the process holds after each activity is compared
/// with what it held after the same activity on the first pass: so the growth is what the app
/// keeps, and not what one activity's content takes beside another's.
void MeasureActivities(const std::vector<std::string>& slugs, int passes, ScreenShape screen,
                       Figures& figures) {
  AppOptions app;
  app.driver.screen = screen;
  AppDriver driver(app);
  // The app draws its main scene before a child can open anything, so the first activity, as every
  // other, is made ready behind a loader that has a GL context to send to.
  driver.UntilScene("Main");
  FrameMeter mainScene{.drawing = [] { return true; }};
  driver.Meter(&mainScene);
  driver.Step();
  FrameMeter meter{.drawing = InActivity, .namesMade = true};
  driver.Meter(&meter);
  const std::vector<const Activity*> activities = Chosen(slugs);
  const int count = static_cast<int>(activities.size());
  if (passes <= 0) passes = slugs.empty() ? kPasses : 1;
  const int rounds = passes * count;
  // Of each pass, what the process held after each activity.
  std::vector<std::vector<double>> resident(passes);
  std::vector<std::vector<double>> ofFiles(passes);
  std::vector<std::vector<double>> heap(passes);
  struct Worst {
    std::string slug;
    double value = 0;
  } logic, whole, processor, slowestFrame, worst999;
  int judged = 0;
  int overAtLowLoad = 0;
  int overLogic = 0;
  int overProcessor = 0;
  int overFrame = 0;
  int failed = 0;
  for (int played = 0; played < rounds; ++played) {
    const int pass = played / count;
    const Activity& activity = *activities[played % count];
    meter.logic.clear();
    meter.whole.clear();
    meter.logicProcessor.clear();
    meter.drawn.clear();
    meter.made.clear();
    meter.drawingProcessor.clear();
    meter.othersProcessor.clear();
    const MachineLoad load;
    const RunReport report = Monkey(driver, activity.slug, kPlaySeconds);
    const double others = load.OthersCores();
    if (!report.json["returned"].AsBool()) {
      ++failed;
      driver.Relaunch();
    }
    const double logicP99 = Percentile99(meter.logic);
    const double wholeP99 = Percentile99(meter.whole);
    const double processorP99 = Percentile99(meter.logicProcessor);
    const double whole999 = Percentile(meter.whole, 0.999);
    const double slowest = meter.whole.empty() ? 0 : std::ranges::max(meter.whole);
    resident[pass].push_back(ResidentMegabytes());
    ofFiles[pass].push_back(ResidentMegabytes("RssFile:"));
    heap[pass].push_back(HeapMegabytes());
    if (pass > 0) {
      std::cerr << Json::Object({{"slug", activity.slug},
                                 {"pass", pass + 1},
                                 {"resident_mb", std::round(resident[pass].back() * 10) / 10},
                                 {"of_files_mb", std::round(ofFiles[pass].back() * 10) / 10},
                                 {"heap_mb", std::round(heap[pass].back() * 10) / 10}})
                       .Dump()
                << std::endl;
    } else {
      Json line = Json::Object({{"slug", activity.slug},
                                {"resident_mb", std::round(resident[pass].back() * 10) / 10},
                                {"of_files_mb", std::round(ofFiles[pass].back() * 10) / 10},
                                {"heap_mb", std::round(heap[pass].back() * 10) / 10},
                                {"frames", static_cast<int>(meter.whole.size())},
                                {"logic_p99_ms", std::round(logicP99 * 100) / 100},
                                {"frame_p99_ms", std::round(wholeP99 * 100) / 100},
                                {"frame_p999_ms", std::round(whole999 * 100) / 100},
                                {"others_cores", std::round(others * 10) / 10},
                                {"logic_processor_p99_ms", std::round(processorP99 * 100) / 100},
                                {"logic_slowest_ms", Slowest(meter.logic)},
                                {"frame_slowest_ms", Slowest(meter.whole)},
                                {"frame_slowest_drawn", SlowestDrawn(meter)},
                                {"frame_costliest_drawn", CostliestDrawn(meter)},
                                {"returned", report.json["returned"].AsBool()}});
      if (!report.json["returned"].AsBool()) line.Set("errors", report.json["errors"]);
      std::cerr << line.Dump() << std::endl;
      if (logicP99 > logic.value) logic = {activity.slug, logicP99};
      if (wholeP99 > whole.value) whole = {activity.slug, wholeP99};
      if (processorP99 > processor.value) processor = {activity.slug, processorP99};
      if (slowest > slowestFrame.value) slowestFrame = {activity.slug, slowest};
      if (whole999 > worst999.value) worst999 = {activity.slug, whole999};
      if (others < kLowLoadCores) {
        ++judged;
        overAtLowLoad += slowest > kFrameBudget;
      }
      overProcessor += processorP99 > kLogicBudget;
      overLogic += logicP99 > kLogicBudget;
      overFrame += wholeP99 > kFrameBudget;
    }
  }
  figures.push_back(
      {"logic p99, worst activity (" + logic.slug + ")", logic.value, "ms", kLogicBudget});
  figures.push_back(
      {"logic p99 in the game thread's processor time, worst activity (" + processor.slug + ")",
       processor.value, "ms", kLogicBudget});
  figures.push_back(
      {fmt::format("activities over the logic budget in processor time, of {}", activities.size()),
       static_cast<double>(overProcessor), "activities", 0});
  figures.push_back(
      {"frame p99, worst activity (" + whole.slug + ")", whole.value, "ms", kFrameBudget});
  figures.push_back(
      {"frame p99.9, worst activity (" + worst999.slug + ")", worst999.value, "ms", kNoBudget});
  figures.push_back({"slowest frame, worst activity (" + slowestFrame.slug + ")",
                     slowestFrame.value, "ms", kNoBudget});
  figures.push_back({fmt::format("activities played while the rest of the machine kept fewer than "
                                 "{} cores busy, of {}",
                                 kLowLoadCores, activities.size()),
                     static_cast<double>(judged), "activities", kNoBudget});
  figures.push_back({"of those, activities with a frame over the frame budget",
                     static_cast<double>(overAtLowLoad), "activities", 0});
  figures.push_back({fmt::format("activities over the logic budget, of {}", activities.size()),
                     static_cast<double>(overLogic), "activities", 0});
  figures.push_back({fmt::format("activities over the frame budget, of {}", activities.size()),
                     static_cast<double>(overFrame), "activities", 0});
  figures.push_back({"activities that did not find their way back", static_cast<double>(failed),
                     "activities", 0});
  if (passes < 2) return;
  const auto growth = [&](const std::vector<std::vector<double>>& held, int pass) {
    std::vector<double> grown;
    for (int index = 0; index < count; ++index)
      grown.push_back(held[pass][index] - held[0][index]);
    return Median(grown);
  };
  for (int pass = 0; pass < passes; ++pass) {
    figures.push_back({fmt::format("resident memory after an activity on pass {} of {}, median",
                                   pass + 1, passes),
                       Median(resident[pass]), "MB", kNoBudget});
    figures.push_back(
        {fmt::format("heap after an activity on pass {} of {}, median", pass + 1, passes),
         Median(heap[pass]), "MB", kNoBudget});
  }
  for (int pass = 1; pass < passes; ++pass) {
    const double budget = pass + 1 == passes ? kMemoryGrowthBudget : kNoBudget;
    figures.push_back({fmt::format("resident memory grown by an activity from pass 1 to pass {}, "
                                   "median of the {} activities",
                                   pass + 1, count),
                       growth(resident, pass), "MB", budget});
    figures.push_back({fmt::format("heap grown by an activity from pass 1 to pass {}, median of "
                                   "the {} activities",
                                   pass + 1, count),
                       growth(heap, pass), "MB", budget});
    figures.push_back({fmt::format("of the resident growth to pass {}, pages of files (the "
                                   "system's to drop), median",
                                   pass + 1),
                       growth(ofFiles, pass), "MB", kNoBudget});
  }
}

/// The names of what that frame made, where the meter took them.
Json Made(const FrameMeter& meter, size_t frame) {
  Json names = Json::Array();
  if (frame < meter.made.size()) {
    for (const std::string& name : meter.made[frame])
      names.Add(name);
  }
  return names;
}

}  // namespace

namespace {

/// The four frames that come first by that measure, described.
Json Drawn(const FrameMeter& meter, const std::function<double(size_t)>& measure) {
  std::vector<size_t> order(meter.whole.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, measure);
  Json slowest = Json::Array();
  for (size_t index : order | std::views::take(4)) {
    const Frame::Stats& stats = meter.drawn[index];
    const auto milliseconds = [&](const std::vector<double>& times) {
      return index < times.size() ? std::round(times[index] * 100) / 100 : 0.0;
    };
    slowest.Add(Json::Object({{"at", static_cast<int>(index)},
                              {"ms", milliseconds(meter.whole)},
                              {"logic_processor_ms", milliseconds(meter.logicProcessor)},
                              {"drawing_processor_ms", milliseconds(meter.drawingProcessor)},
                              {"others_processor_ms", milliseconds(meter.othersProcessor)},
                              {"calls", stats.drawCalls},
                              {"triangles", stats.triangles},
                              {"areas", stats.areasDrawn},
                              {"kept", stats.viewsKept},
                              {"pixels", stats.pixelsDrawn},
                              {"processor_pixels", stats.pixelsOnProcessor},
                              {"lit_in_pixels", stats.litInPixels},
                              {"view_pixels", stats.viewPixelsDrawn},
                              {"decodes", stats.decodes},
                              {"uploads", stats.firstUploads},
                              {"programs", stats.programBuilds},
                              {"voices", stats.voices},
                              {"targets", stats.targetsMade},
                              {"target_pixels", stats.targetPixelsMade},
                              {"stencil_clears", stats.stencilClears},
                              {"read_backs", stats.readBacks},
                              {"made", Made(meter, index)}}));
  }
  return slowest;
}

}  // namespace

Json SlowestDrawn(const FrameMeter& meter) {
  return Drawn(meter, [&](size_t index) { return meter.whole[index]; });
}

Json CostliestDrawn(const FrameMeter& meter) {
  const auto at = [](const std::vector<double>& times, size_t index) {
    return index < times.size() ? times[index] : 0.0;
  };
  return Drawn(meter, [&](size_t index) {
    return at(meter.logicProcessor, index) + at(meter.drawingProcessor, index) +
           at(meter.othersProcessor, index);
  });
}

Figures BenchApp(const BenchOptions& options) {
  Figures figures;
  if (!options.startIn.empty()) {
    MeasureStart(options.startIn, figures);
    return figures;
  }
  MeasureStartApart(figures);
  MeasureActivities(options.slugs, options.passes, options.screen, figures);
  return figures;
}

}  // namespace brinko::drive

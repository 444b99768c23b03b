/*
 * Picks benchmarks by name from one table, runs them in the table's order and writes each figure
 * as a line of JSON, judged against its budget. The helpers below are shared by the benchmarks:
 * they time calls, take medians and percentiles, and tell how busy the rest of the machine was.
 * That load comes from the kernel's running counters, read once at construction and again at each
 * question, so only the difference counts.
 */
#include "tools/drive/bench/bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>
#include <thread>

#include "platform/storage/json.h"
#include "tools/drive/bench/virtual_display.h"

namespace brinko::drive {
namespace {

struct Benchmark {
  std::string_view name;
  Figures (*run)(const BenchOptions&);
  /// Runs only when it is named whole, as it takes minutes.
  bool onlyByName = false;
};

constexpr Benchmark kBenchmarks[] = {
    // First, so that it measures a fresh start.
    {"app", BenchApp},
    {"objects", BenchObjects},
    {"board", BenchBoard},
    {"letters", BenchLetters},
    {"space", BenchSpace},
    {"tracking", BenchTracking},
    {"targets", BenchTargets},
    {"drawing", BenchDrawing},
    {"painting", BenchPainting},
    {"animals", BenchAnimals},
    {"covers", BenchCovers},
    {"sets", BenchSets},
    {"workbook_scenes", BenchWorkbookScenes},
    {"teacher_scenes", BenchTeacherScenes},
    {"rest", BenchRest},
    {"activities", BenchRestingWindow},
    {"camera", BenchRestThroughCamera},
    {"window", BenchWindow},
    {"moving_minutes", BenchMovingCameraMinutes, true},
    {"start", BenchStartInWindow},
    {"plays", BenchPlays},
};

}  // namespace

MachineLoad::MachineLoad() : start(Now()) {}

MachineLoad::Ticks MachineLoad::Now() {
  Ticks ticks;
  std::ifstream machine("/proc/stat");
  std::string cpu;
  // The first line sums all processors; its label is read only to get past it to the numbers.
  machine >> cpu;
  // user, nice, system, idle, iowait, irq, softirq, steal.
  for (int field = 0; field < 8; ++field) {
    double value = 0;
    machine >> value;
    ticks.total += value;
    // Idle and iowait ticks count in the total alone.
    if (field != 3 && field != 4) ticks.busy += value;
  }
  ticks.own = ProcessorTicks("/proc/self/stat");
  return ticks;
}

double MachineLoad::OthersCores() const {
  const Ticks now = Now();
  const double total = now.total - start.total;
  if (total <= 0) return 0;
  const double cores = std::thread::hardware_concurrency();
  // Ticks are summed over the processors, so the quotient is a share of the whole machine. With 8
  // cores, 800 ticks in total, 300 busy and 100 of them our own, the others kept 200 / 800 * 8 = 2
  // cores busy. The two files are read one after the other, so the difference can dip below zero
  // and is held at 0.
  return std::max(0.0, (now.busy - start.busy) - (now.own - start.own)) / total * cores;
}

Json Slowest(std::vector<double> times) {
  std::ranges::sort(times, std::greater{});
  Json slowest = Json::Array();
  for (size_t index = 0; index < std::min<size_t>(times.size(), 4); ++index)
    slowest.Add(std::round(times[index] * 100) / 100);
  return slowest;
}

double Percentile(std::vector<double> times, double share) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  // Nearest rank, counted from 1: 0.99 of 50 times is 49.5, so rank 50, the slowest. A share of 0
  // is raised to rank 1, the fastest.
  const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(times.size())));
  return times[std::max<size_t>(rank, 1) - 1];
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double MedianMilliseconds(int calls, const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  constexpr int kWarmUp = 5;
  std::vector<double> times;
  // Calls with a negative index run untimed. `calls` must be at least 1, as the median is read
  // from the list without a check.
  for (int index = -kWarmUp; index < calls; ++index) {
    const Clock::time_point start = Clock::now();
    call();
    if (index >= 0)
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

bool RunBenchmarks(const BenchOptions& options, std::ostream& output) {
  bool withinBudget = true;
  for (const Benchmark& benchmark : kBenchmarks) {
    // Part of a name is enough: "scenes" runs both workbook_scenes and teacher_scenes, and an
    // empty filter is found in every name.
    if (benchmark.name.find(options.filter) == std::string_view::npos) continue;
    if (benchmark.onlyByName && benchmark.name != options.filter) continue;
    for (const Figure& figure : benchmark.run(options)) {
      // The unrounded value is judged: 2.0004 against a budget of 2 fails, though it is printed as
      // 2. A miss does not stop the benchmarks that follow.
      withinBudget = withinBudget && figure.value <= figure.budget;
      output << Json::Object({{"name", figure.name},
                              {"value", std::round(figure.value * 1000) / 1000},
                              {"unit", figure.unit},
                              {"budget", figure.budget}})
                    .Dump()
             << std::endl;
    }
  }
  return withinBudget;
}

}  // namespace brinko::drive

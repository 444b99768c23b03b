// The main scene at rest, drawn frame after frame as the window draws it, on the driver's clock:
// what a frame costs once the companion's idle has come round, over a stretch that the machine's
// load does not change. Under callgrind (`--instr-atstart=no`), only the metered stretch is
// counted.

#include <algorithm>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "platform/scene/screen.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"

namespace brinko::drive {
namespace {

/// Drawn from the main scene's start, so that the companion's idle has been seen once and kept.
constexpr float kSettle = 20;
/// One round of the companion at rest: laps of its idle, and a wave.
constexpr float kMetered = 9;
/// A tenth of a core at 60 frames a second, all threads together.
constexpr double kFrameBudget = 1000.0 / 60 / 10;

double ProcessMilliseconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// Pixels of the screen's size, which each frame writes what changed into, as the window's are.
class WindowCopy final {
 public:
  WindowCopy()
      : pixels(static_cast<size_t>(Screen::Width()) * Screen::Height() * 4),
        window{pixels.data(),
               Screen::Width() * 4,
               Screen::Width(),
               Screen::Height(),
               {0, 0, Screen::Width(), Screen::Height()}} {}

  FrameMeter Meter() {
    return {.drawing = [] { return true; },
            .draw =
                [this] {
                  const double start = ProcessMilliseconds();
                  Frame::DrawIntoWindow(window);
                  drawing.push_back(ProcessMilliseconds() - start);
                }};
  }

  /// The processor time of each frame's drawing, all threads together.
  std::vector<double> drawing;

 private:
  std::vector<uint8_t> pixels;
  Frame::WindowPixels window;
};

}  // namespace

Figures BenchRest(const BenchOptions&) {
  AppDriver driver;
  driver.UntilScene("Main");
  WindowCopy copy;
  FrameMeter settling = copy.Meter();
  driver.Meter(&settling);
  driver.Wait(kSettle);
  FrameMeter meter = copy.Meter();
  copy.drawing.clear();
  driver.Meter(&meter);
  const double start = ProcessMilliseconds();
  CALLGRIND_START_INSTRUMENTATION;
  driver.Wait(kMetered);
  CALLGRIND_STOP_INSTRUMENTATION;
  const double frames = static_cast<double>(meter.drawn.size());
  const double processor = (ProcessMilliseconds() - start) / frames;
  driver.Meter(nullptr);
  double pixels = 0;
  double shownAgain = 0;
  double onProcessor = 0;
  // Frames in which the companion is shown from its kept pictures, and so nothing is drawn live.
  std::vector<double> kept;
  for (size_t index = 0; index < meter.drawn.size(); ++index) {
    const Frame::Stats& stats = meter.drawn[index];
    pixels += stats.pixelsDrawn;
    onProcessor += stats.pixelsOnProcessor;
    shownAgain += stats.viewsShownAgain > 0;
    if (stats.viewsShownAgain > 0 && index < copy.drawing.size())
      kept.push_back(copy.drawing[index]);
  }
  std::ranges::sort(kept);
  const double keptMedian = kept.empty() ? 0 : kept[kept.size() / 2];
  const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
  return {{"the main scene at rest, processor time a frame", processor, "ms", kFrameBudget},
          {"the main scene at rest, drawing a frame of kept pictures, processor time, median",
           keptMedian, "ms", kFrameBudget},
          {"the main scene at rest, pixels painted a frame", pixels / frames, "pixels", screen},
          {"the main scene at rest, of those painted by the processor", onProcessor / pixels,
           "share", 1},
          {"the main scene at rest, frames of kept pictures", shownAgain / frames, "share", 1}};
}

}  // namespace brinko::drive

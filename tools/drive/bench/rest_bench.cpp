// The main scene at rest, and the activities window open over it, drawn frame after frame as the
// window draws them, on the driver's clock: what a frame costs once the companion's idle has come
// round, over a stretch that the machine's load does not change. Under callgrind
// (`--instr-atstart=no`), only the metered stretch is counted.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <thread>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "platform/render/texture.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/tracking/tracker.h"
#include "platform/video/camera_feed.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/tracking/camera_stage.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

/// Drawn from the main scene's start, so that the companion's idle has been seen once and kept.
constexpr float kSettle = 20;
/// One round of the companion at rest: laps of its idle, and a wave.
constexpr float kMetered = 9;
/// A tenth of a core at 60 frames a second, all threads together.
constexpr double kFrameBudget = 1000.0 / 60 / 10;
/// Where the camera's picture is new in every frame, a third: all of the screen is painted again in
/// each, and the picture is copied on its way. A camera gives 30 a second, so that in the window
/// the frames between cost what the main scene's at rest do.
constexpr double kMovingFrameBudget = 1000.0 / 60 / 3;
/// Of a core, where a cube's face is in view and its figure moves over it in every frame.
constexpr double kFaceFrameBudget = 1000.0 / 60;
/// Until the face's figure has come in and stands in its idle.
constexpr float kFaceSettles = 6;
/// The activities window, from the tap that opens it until it stands still.
constexpr float kWindowOpens = 3;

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

  /// `paced`: each frame waits for its moment on the wall clock, sixty a second, as the window's
  /// frames do, so that what a frame reads has had the time between to leave the processor's
  /// caches.
  FrameMeter Meter(bool paced = false) {
    return {.drawing =
                [this, paced] {
                  if (paced) Pace();
                  return true;
                },
            .draw =
                [this] {
                  const double start = ProcessMilliseconds();
                  // GL alone draws into a window of its own, where nothing is read back.
                  if (Frame::Painting().painter == Frame::Painter::GlAlone) {
                    Frame::Draw();
                  } else {
                    Frame::DrawIntoWindow(window);
                  }
                  drawing.push_back(ProcessMilliseconds() - start);
                }};
  }

  /// The processor time of each frame's drawing, all threads together.
  std::vector<double> drawing;

 private:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next frame is due, as the window's loop does; one that came late is due at
  /// once, and the next a frame after it.
  void Pace() {
    constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / Time::kFramesPerSecond));
    const Clock::time_point now = Clock::now();
    if (due < now) due = now;
    std::this_thread::sleep_until(due);
    due += kFrame;
  }

  Clock::time_point due;
  std::vector<uint8_t> pixels;
  Frame::WindowPixels window;
};

/// Draws `driver`'s frames for the metered stretch: each figure's name begins with `what`. Frames
/// of kept pictures are measured apart where `kept`, and else the drawing of each where
/// `drawingToo`. Under callgrind the stretch is counted where `counted`.
Figures MeterRest(AppDriver& driver, WindowCopy& copy, FrameMeter meter, std::string_view what,
                  bool kept, bool drawingToo = false, double budget = kFrameBudget,
                  bool counted = true) {
  copy.drawing.clear();
  driver.Meter(&meter);
  const double start = ProcessMilliseconds();
  if (counted) CALLGRIND_START_INSTRUMENTATION;
  driver.Wait(kMetered);
  if (counted) CALLGRIND_STOP_INSTRUMENTATION;
  const double frames = static_cast<double>(meter.drawn.size());
  const double processor = (ProcessMilliseconds() - start) / frames;
  driver.Meter(nullptr);
  double pixels = 0;
  double shownAgain = 0;
  double onProcessor = 0;
  double readBacks = 0;
  double triangles = 0;
  // Frames in which the companion is shown from its kept pictures, and so nothing is drawn live.
  std::vector<double> keptFrames;
  for (size_t index = 0; index < meter.drawn.size(); ++index) {
    const Frame::Stats& stats = meter.drawn[index];
    pixels += stats.pixelsDrawn;
    onProcessor += stats.pixelsOnProcessor;
    readBacks += stats.readBacks;
    triangles += stats.triangles;
    shownAgain += stats.viewsShownAgain > 0;
    if (stats.viewsShownAgain > 0 && index < copy.drawing.size())
      keptFrames.push_back(copy.drawing[index]);
  }
  std::ranges::sort(keptFrames);
  const double keptMedian = keptFrames.empty() ? 0 : keptFrames[keptFrames.size() / 2];
  const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
  const auto named = [&](std::string_view figure) { return fmt::format("{}, {}", what, figure); };
  Figures figures{{named("processor time a frame"), processor, "ms", budget}};
  if (kept) {
    figures.push_back({named("drawing a frame of kept pictures, processor time, median"),
                       keptMedian, "ms", kFrameBudget});
  } else if (drawingToo) {
    std::vector<double> drawing = copy.drawing;
    std::ranges::sort(drawing);
    figures.push_back({named("drawing a frame, processor time, median"),
                       drawing.empty() ? 0 : drawing[drawing.size() / 2], "ms", budget});
  }
  figures.push_back({named("pixels painted a frame"), pixels / frames, "pixels", screen});
  figures.push_back({named("of those painted by the processor"),
                     pixels > 0 ? onProcessor / pixels : 1, "share", 1});
  if (kept) figures.push_back({named("frames of kept pictures"), shownAgain / frames, "share", 1});
  if (triangles > 0)
    figures.push_back({named("triangles drawn a frame"), triangles / frames, "triangles", 1e9});
  // Each waits for GL to finish; with GL alone, none.
  figures.push_back({named("read-backs a frame"), readBacks / frames, "read-backs",
                     Frame::Painting().painter == Frame::Painter::GlAlone ? 0.0 : 1.0});
  return figures;
}

/// The main scene at rest, or the activities window opened over it, once settled: each frame drawn
/// as the window draws it.
Figures MeterOnMain(bool activitiesWindow) {
  AppDriver driver;
  driver.UntilScene("Main");
  WindowCopy copy;
  FrameMeter settling = copy.Meter();
  driver.Meter(&settling);
  driver.Wait(kSettle);
  if (!activitiesWindow) {
    Figures figures = MeterRest(driver, copy, copy.Meter(), "the main scene at rest", true);
    // The same frames cost the window more, paced, than back to back on the driver's clock.
    Figures paced =
        MeterRest(driver, copy, copy.Meter(true), "the main scene at rest, paced as the window",
                  true, false, kFrameBudget, false);
    figures.push_back(paced.front());
    figures.push_back(paced[1]);
    return figures;
  }
  driver.Tap("ButtonActivities");
  driver.Wait(kWindowOpens);
  return MeterRest(driver, copy, copy.Meter(), "the activities window at rest", false);
}

/// The main scene through the camera, its picture new in every frame, with the tracker stopped.
Figures MeterThroughCamera() {
  AppDriver driver;
  const std::vector<Asset<Texture>> pictures = MovingCameraPictures();
  CameraFeed& feed = World::Get<CameraFeed>();
  feed.SetPicture(pictures.front());
  driver.UntilScene("Main");
  // What the tracker pays for each picture is its own (`bench tracking`), and its thread would be
  // counted in the frames' time.
  driver.Wait(1);
  Tracker::Instance().Stop();
  WindowCopy copy;
  size_t shown = 0;
  FrameMeter settling = copy.Meter();
  const auto moving = [&](FrameMeter& meter) {
    meter.draw = [&, draw = meter.draw] {
      feed.SetPicture(pictures[++shown % pictures.size()]);
      draw();
    };
  };
  moving(settling);
  driver.Meter(&settling);
  driver.Wait(kSettle);
  FrameMeter meter = copy.Meter();
  moving(meter);
  return MeterRest(driver, copy, meter, "the main scene through a moving camera", false, true,
                   kMovingFrameBudget);
}

/// The main scene through the camera, whose still picture shows a cube's face held up to it: its
/// figure moves over it, as a child sees it most, with the tracker following the face.
Figures MeterFaceThroughCamera() {
  AppDriver driver;
  driver.UntilScene("Main");
  driver.Wait(1);
  SetCameraPicture(driver, CubeFaceHeldUp());
  WindowCopy copy;
  FrameMeter settling = copy.Meter();
  driver.Meter(&settling);
  driver.Wait(kFaceSettles);
  return MeterRest(driver, copy, copy.Meter(),
                   fmt::format("the main scene through the camera, {} in view", kCubeFaceInView),
                   false, true, kFaceFrameBudget);
}

}  // namespace

Asset<Texture> CubeFaceHeldUp() {
  const Asset<Texture> face = PackedArtwork(kCubeFaceInView);
  constexpr int kAround = 300;
  auto picture = MakeAsset<Texture>(face->Width() + 2 * kAround, face->Height() + 2 * kAround,
                                    Color(0.5f, 0.5f, 0.5f, 1));
  const std::span<Pixel> pixels = picture->EditPixels();
  for (int y = 0; y < face->Height(); ++y) {
    std::ranges::copy(
        face->Pixels().subspan(static_cast<size_t>(y) * face->Width(), face->Width()),
        pixels.begin() + static_cast<ptrdiff_t>(y + kAround) * picture->Width() + kAround);
  }
  return picture;
}

std::vector<Asset<Texture>> MovingCameraPictures() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  constexpr int kPictures = 16;
  std::vector<Asset<Texture>> pictures;
  for (int index = 0; index < kPictures; ++index) {
    auto picture = MakeAsset<Texture>(kWidth, kHeight, Color(0.54f, 0.48f, 0.38f, 1));
    const std::span<Pixel> pixels = picture->EditPixels();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        Pixel& pixel = pixels[static_cast<size_t>(y) * kWidth + x];
        // The room's light, which the camera's noise stirs from frame to frame.
        pixel.r = static_cast<uint8_t>(pixel.r + ((x * 7 + y * 13 + index * 31) % 9));
        pixel.g = static_cast<uint8_t>(pixel.g + (y * 96 / kHeight));
        // The hand, a block that moves on by 12 pixels a frame.
        const int left = 80 + index * 12;
        if (x >= left && x < left + 160 && y >= 120 && y < 320) pixel = {196, 140, 112, 255};
      }
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

Figures BenchRest(const BenchOptions&) {
  return MeterOnMain(false);
}

Figures BenchRestThroughCamera(const BenchOptions&) {
  Figures figures = MeterThroughCamera();
  std::ranges::move(MeterFaceThroughCamera(), std::back_inserter(figures));
  return figures;
}

Figures BenchRestingWindow(const BenchOptions&) {
  return MeterOnMain(true);
}

}  // namespace brinko::drive

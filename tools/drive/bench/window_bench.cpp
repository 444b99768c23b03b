// The app in its real window, on a virtual display of the tablet's size, against the wall clock:
// how soon it shows something, what it costs while nothing moves under a finger, and what it holds.
// A program named beside it is measured in the same way, in turns with it, as a yardstick.

#include <chrono>
#include <optional>
#include <thread>

#include "menus/shelf/activity_grid.h"
#include "platform/base/strings.h"
#include "platform/render/frame.h"
#include "platform/render/texture.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/queries.h"
#include "platform/video/video_clip.h"
#include "screens/main/welcome.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/bench/virtual_display.h"

namespace brinko::drive {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kFirstContentBudget = 0.4;
/// Of a core, while the screen waits for a touch.
constexpr double kRestingBudget = 0.1;
constexpr double kWindowMemoryBudget = 150;
/// Of a core, while a cube's face is in view and its figure moves over it in every frame.
constexpr double kFaceBudget = 1;
/// Of a core, while the camera's picture moves: the tracker searches each new picture, which
/// costs the most of it, and what is drawn over the picture is painted again in every one.
constexpr double kMovingCameraBudget = 1;
/// The main scene rests between these, in seconds after the start, as it would before a child
/// first touches it.
constexpr double kRestFrom = 6;
constexpr double kRestUntil = 16;
/// And later, once the companion's idle has come round and its first waves are over.
constexpr double kLaterRestFrom = 20;
constexpr double kLaterRestUntil = 40;
/// Through a moving camera, the memory is read again this long after the start: what it grows by
/// in the minute after the first reading is held to its own budget.
constexpr double kLongCameraRun = 76;
constexpr double kCameraGrowthBudget = 5;
/// A board that waits for a touch, measured this long once it has settled.
constexpr std::string_view kRestingGame = "LIN_KIN_Read_Relation_Words_2";
constexpr double kGameSettles = 6;
constexpr double kGameRests = 10;
/// The activities window, opened over the main scene once it has rested, measured this long once
/// it stands still.
constexpr double kWindowSettles = 4;
constexpr double kWindowRests = 10;
/// Taps on the activities button after a start come this far apart, from the first content, or
/// from when the intro's film has had time to end by itself.
constexpr double kTapGap = 0.25;
constexpr double kTapsFromTheStart = 0;
constexpr double kTapsAfterTheFilm = 3;
/// Of a later start, to the first tap that opens the activities window.
constexpr double kUsableBudget = 2.5;
/// A screen sample of fewer colours than this shows no content yet, only a cleared window or a
/// plain backdrop.
constexpr size_t kContentColours = 24;

/// Cores used between two moments of a run: the processor seconds over the wall seconds.
class CoreMeter final {
 public:
  explicit CoreMeter(const Child& child)
      : child(child), processor(child.ProcessorSeconds()), wall(Clock::now()) {}
  double Cores() const { return (child.ProcessorSeconds() - processor) / Since(wall); }

 private:
  const Child& child;
  double processor;
  Clock::time_point wall;
};

/// Seconds from the start until the display shows content, polled every few milliseconds.
double FirstContent(const VirtualDisplay& display, const Child& child) {
  constexpr double kPatience = 30;
  while (display.Colours(kContentColours) < kContentColours) {
    if (Since(child.Started()) > kPatience) throw DriveError("the window showed nothing");
    Sleep(0.002);
  }
  return Since(child.Started());
}

void SleepUntil(const Child& child, double secondsAfterStart) {
  Sleep(std::max(0.0, secondsAfterStart - Since(child.Started())));
}

struct RestFigures {
  double firstContent = 0;
  double restingCores = 0;
  double resident = 0;
  double laterRestingCores = 0;
};

/// With no screen touched since the start: the main scene, for a program that shows one; up to
/// `kRestUntil` only, where `later` is not asked for.
RestFigures MeasureRest(const VirtualDisplay& display, const Child& child, bool later = true) {
  RestFigures figures;
  figures.firstContent = FirstContent(display, child);
  SleepUntil(child, kRestFrom);
  const CoreMeter meter(child);
  SleepUntil(child, kRestUntil);
  figures.restingCores = meter.Cores();
  figures.resident = child.ResidentMegabytes();
  if (!later) return figures;
  SleepUntil(child, kLaterRestFrom);
  const CoreMeter meterLater(child);
  SleepUntil(child, kLaterRestUntil);
  figures.laterRestingCores = meterLater.Cores();
  return figures;
}

/// Where the activities button and the game's card are in a tablet's pixels, as the driver gives
/// them: found by the driver over the same data folder, which it leaves with its account. With a
/// few points of the activities window once it is open, and their colours, by which the display
/// shows that a tap on the button was answered.
struct Touches {
  Vec2 activities{0};
  Vec2 card{0};
  std::vector<Vec2> windowPoints;
  std::vector<Pixel> windowColours;
};

/// A grid of points over the middle of a rectangle, and their colours in the picture.
void MarkWindow(const Rect& area, const Texture& picture, Touches& touches) {
  constexpr int kAcross = 5;
  for (int row = 0; row < kAcross; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      const Vec2 share = (Vec2(column, row) + 0.5f) / static_cast<float>(kAcross);
      const Vec2 point = glm::floor(area.At(glm::mix(Vec2(0.1f), Vec2(0.9f), share)));
      touches.windowPoints.push_back(point);
      touches.windowColours.push_back(
          Pixel::From(picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y))));
    }
  }
}

Touches FindTouches(const std::filesystem::path& dataFolder) {
  AppDriver driver({.dataFolder = dataFolder});
  driver.UntilScene("Main");
  Touches touches;
  touches.activities = Driver::PointOn(driver.UntilReady("ButtonActivities"));
  driver.Tap("ButtonActivities");
  driver.Wait(1);
  const auto grids = FindComponents<ActivityGrid>();
  const Ref<Object> card = grids.empty() ? nullptr : grids.front()->object->FindDeep(kRestingGame);
  if (!card)
    throw DriveError(fmt::format("the activities window has no card for {}", kRestingGame));
  touches.card = Driver::PointOn(card);
  const std::optional<Rect> shown = Ui::VisibleRect(*grids.front()->object);
  if (!shown) throw DriveError("the activities window's grid is not in sight");
  driver.Step();
  MarkWindow(*shown, *Frame::Grab(), touches);
  return touches;
}

struct AppFigures {
  /// At a first start, with no film of the companion's greeting stored, and at the start after it,
  /// which reads the film that the first stored.
  RestFigures rest;
  RestFigures laterStart;
  /// And at the start after that: the second start paints again the frames that speak over the
  /// film where the mouth's weights differ from those of the first, which paints the film, and
  /// stores them, so that the third shows those from the file too.
  RestFigures thirdStart;
  /// From a later start to the first tap on the activities button that opens its window, with
  /// taps from the first content, as a child who wants to play gives them, and with taps only once
  /// the intro's film has had time to end by itself.
  double firstAnsweredTap = 0;
  double firstAnsweredTapAfterFilm = 0;
  /// The activities window at the later start, after its main scene's rest.
  double windowCores = 0;
  double residentWithCamera = 0;
  /// Through a camera whose still picture shows a cube's face, its figure moving over it.
  double faceCores = 0;
  double residentWithFace = 0;
  /// Through a camera whose picture moves, as a device's does in a hand.
  double movingCameraCores = 0;
  double residentWithMovingCamera = 0;
  /// What it holds a minute later, the camera's picture moving all the while.
  double residentLaterWithMovingCamera = 0;
  double gameCores = 0;
  /// The same game, which shows no camera, opened while the camera's picture moves.
  double gameCoresWithMovingCamera = 0;
};

class AppUnderTest final {
 public:
  AppUnderTest(std::string program, const std::filesystem::path& dataFolder)
      : program(std::move(program)), dataFolder(dataFolder), touches(FindTouches(dataFolder)) {
    Texture picture(640, 480, Color(0.55f, 0.6f, 0.5f, 1));
    WriteFile(camera.Path() / "camera.png", picture.EncodePng());
    WriteFile(camera.Path() / "face.png", CubeFaceHeldUp()->EncodePng());
    std::vector<std::string> frames;
    for (const Asset<Texture>& each : MovingCameraPictures())
      frames.push_back(each->EncodeJpeg());
    constexpr int kFramesPerSecond = 30;
    WriteFile(camera.Path() / "camera.avi",
              VideoClip::Encode(picture.Width(), picture.Height(), kFramesPerSecond, frames));
  }

  AppFigures Measure(const VirtualDisplay& display) const {
    const std::vector<std::string> environment = Environment(display);
    AppFigures figures;
    {
      // The driver that found the touches, or the run before, may have stored one.
      std::error_code error;
      std::filesystem::remove(FilmFile(), error);
      const Child child(Command("none"), environment);
      figures.rest = MeasureRest(display, child);
      OpenGame(display);
      Sleep(kGameSettles);
      const CoreMeter meter(child);
      Sleep(kGameRests);
      figures.gameCores = meter.Cores();
    }
    {
      const Child child(Command("none"), environment);
      figures.laterStart = MeasureRest(display, child);
      display.Tap(OnScreen(display, touches.activities));
      Sleep(kWindowSettles);
      const CoreMeter meter(child);
      Sleep(kWindowRests);
      figures.windowCores = meter.Cores();
    }
    figures.thirdStart = MeasureRest(display, Child(Command("none"), environment), false);
    figures.firstAnsweredTap = FirstAnsweredTap(display, kTapsFromTheStart);
    figures.firstAnsweredTapAfterFilm = FirstAnsweredTap(display, kTapsAfterTheFilm);
    // Through the camera, whose picture the main scene then shows, with the tracker looking at it.
    {
      const Child child(Command((camera.Path() / "camera.png").string()), environment);
      FirstContent(display, child);
      SleepUntil(child, kRestUntil);
      figures.residentWithCamera = child.ResidentMegabytes();
    }
    const RestFigures face = MeasureRest(
        display, Child(Command((camera.Path() / "face.png").string()), environment), false);
    figures.faceCores = face.restingCores;
    figures.residentWithFace = face.resident;
    const Child child(Command((camera.Path() / "camera.avi").string()), environment);
    const RestFigures moving = MeasureRest(display, child, false);
    figures.movingCameraCores = moving.restingCores;
    figures.residentWithMovingCamera = moving.resident;
    SleepUntil(child, kLongCameraRun);
    figures.residentLaterWithMovingCamera = child.ResidentMegabytes();
    OpenGame(display);
    Sleep(kGameSettles);
    const CoreMeter gameMeter(child);
    Sleep(kGameRests);
    figures.gameCoresWithMovingCamera = gameMeter.Cores();
    return figures;
  }

  /// What the app holds through a moving camera at the end of each minute, for `minutes`.
  std::vector<MemoryReading> MovingCameraMinutes(const VirtualDisplay& display, int minutes) const {
    const Child child(Command((camera.Path() / "camera.avi").string()), Environment(display));
    FirstContent(display, child);
    std::vector<MemoryReading> readings;
    for (int minute = 1; minute <= minutes; ++minute) {
      SleepUntil(child, 60.0 * minute);
      readings.push_back(child.Memory());
    }
    return readings;
  }

  /// Seconds from the start to the first tap on the activities button that its window answers,
  /// with a tap every `kTapGap` from `tapsFrom` seconds after the start.
  double FirstAnsweredTap(const VirtualDisplay& display, double tapsFrom) const {
    constexpr double kPatience = 30;
    const Child child(Command("none"), Environment(display));
    FirstContent(display, child);
    SleepUntil(child, tapsFrom);
    while (Since(child.Started()) < kPatience) {
      const double tapped = Since(child.Started());
      display.Tap(OnScreen(display, touches.activities));
      const Clock::time_point sent = Clock::now();
      while (Since(sent) < kTapGap) {
        if (ShowsTheWindow(display)) return tapped;
        Sleep(0.01);
      }
    }
    throw DriveError("no tap on the activities button was answered");
  }

  /// Starts the app until it has stored the companion's film, unless it has, so that the starts
  /// after it are later starts.
  void StoreFilm(const VirtualDisplay& display) const {
    constexpr double kPatience = 90;
    if (std::filesystem::exists(FilmFile())) return;
    const Child child(Command("none"), Environment(display));
    while (!std::filesystem::exists(FilmFile())) {
      if (Since(child.Started()) > kPatience) throw DriveError("the app stored no film");
      Sleep(0.5);
    }
  }

 private:
  /// Where a pixel of the tablet's, as the driver gives it, is on the display.
  static glm::ivec2 OnScreen(const VirtualDisplay& display, Vec2 pixel) {
    const std::optional<PixelRect> window = display.WindowArea("Brinko");
    if (!window) throw DriveError("the app's window is not on " + display.Name());
    const float scale = static_cast<float>(window->width) / kTabletScreen.pixels.x;
    // The driver's pixels count from the bottom left, the display's from the top left.
    const Vec2 fromTop(pixel.x, kTabletScreen.pixels.y - pixel.y);
    return glm::ivec2(window->x, window->y) + glm::ivec2(glm::round(fromTop * scale));
  }

  /// Whether most of the points marked on the activities window show its colours.
  bool ShowsTheWindow(const VirtualDisplay& display) const {
    constexpr int kNear = 24;
    constexpr double kMostPoints = 0.7;
    std::vector<glm::ivec2> points;
    for (const Vec2& point : touches.windowPoints)
      points.push_back(OnScreen(display, point));
    const std::vector<Pixel> seen = display.Sample(points);
    if (seen.size() != points.size()) return false;
    size_t alike = 0;
    for (size_t index = 0; index < seen.size(); ++index) {
      const Pixel& wanted = touches.windowColours[index];
      alike += std::abs(seen[index].r - wanted.r) <= kNear &&
               std::abs(seen[index].g - wanted.g) <= kNear &&
               std::abs(seen[index].b - wanted.b) <= kNear;
    }
    return static_cast<double>(alike) >= kMostPoints * static_cast<double>(seen.size());
  }

  void OpenGame(const VirtualDisplay& display) const {
    display.Tap(OnScreen(display, touches.activities));
    Sleep(1.5);
    display.Tap(OnScreen(display, touches.card));
  }

  static std::vector<std::string> Environment(const VirtualDisplay& display) {
    return {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"};
  }

  std::filesystem::path FilmFile() const {
    return dataFolder / std::filesystem::relative(Welcome::FilmFile(), DataFolder::Path());
  }

  /// The program may come with words of its own before the app's, as a profiler's.
  std::vector<std::string> Command(const std::string& cameraSource) const {
    std::vector<std::string> command = Split(program, ' ');
    for (std::string word : {"--data-dir", dataFolder.c_str(), "--camera", cameraSource.c_str()})
      command.push_back(std::move(word));
    return command;
  }

  std::string program;
  std::filesystem::path dataFolder;
  TempFolder camera;
  Touches touches;
};

/// A first start, once its country has been chosen and its intro seen, rests on the sign-up
/// welcome, with the login scene's companion: measured once it has come round, as a parent who
/// has put the tablet down meets it. The driver leaves the folder so, with no account in it.
constexpr double kSignUpRestFrom = 20;
constexpr double kSignUpRestUntil = 40;

void OnTheSignUpWelcome(const std::filesystem::path& dataFolder) {
  AppDriver driver({.dataFolder = dataFolder, .fresh = true});
  driver.Tap("Dropdown");
  driver.Tap("Chile");
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  driver.Tap("ButtonContinue");
  driver.UntilReady("ButtonStart");
}

double SignUpWelcomeCores(const VirtualDisplay& display, const std::string& program,
                          const std::filesystem::path& dataFolder) {
  const Child child({program, "--data-dir", dataFolder.string(), "--camera", "none"},
                    {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"});
  FirstContent(display, child);
  SleepUntil(child, kSignUpRestFrom);
  const CoreMeter meter(child);
  SleepUntil(child, kSignUpRestUntil);
  return meter.Cores();
}

constexpr char kAnsweredTap[] =
    "real window, a later start: to the first tap on the activities button that opens its window, "
    "tapping from the first content";
constexpr char kAnsweredTapAfterTheFilm[] =
    "real window, a later start: to the first tap on the activities button that opens its window, "
    "tapping once the intro's film could have ended by itself";

/// The app beside this program, unless the options name another.
std::string ProgramToMeasure(const BenchOptions& options) {
  if (!options.app.empty()) return options.app;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brinko").string();
}

}  // namespace

Figures BenchStartInWindow(const BenchOptions& options) {
  const VirtualDisplay display;
  const TempFolder dataFolder;
  const AppUnderTest app(ProgramToMeasure(options), dataFolder.Path());
  app.StoreFilm(display);
  std::vector<double> fromTheStart;
  std::vector<double> afterTheFilm;
  for (int run = 0; run < std::max(options.runs, 1); ++run) {
    fromTheStart.push_back(app.FirstAnsweredTap(display, kTapsFromTheStart));
    afterTheFilm.push_back(app.FirstAnsweredTap(display, kTapsAfterTheFilm));
  }
  return {{kAnsweredTap, Median(fromTheStart), "s", kUsableBudget},
          {kAnsweredTapAfterTheFilm, Median(afterTheFilm), "s", kNoBudget}};
}

Figures BenchMovingCameraMinutes(const BenchOptions& options) {
  const VirtualDisplay display;
  const TempFolder dataFolder;
  const AppUnderTest app(ProgramToMeasure(options), dataFolder.Path());
  const std::vector<MemoryReading> readings = app.MovingCameraMinutes(display, options.minutes);
  Figures figures;
  for (size_t minute = 0; minute < readings.size(); ++minute) {
    const MemoryReading& reading = readings[minute];
    const std::string after = fmt::format("after {} min", minute + 1);
    figures.push_back({"real window through a moving camera: resident memory " + after,
                       reading.resident, "MB", kNoBudget});
    figures.push_back(
        {"of it, not mapped from files " + after, reading.anonymous, "MB", kNoBudget});
  }
  if (readings.size() > 1) {
    figures.push_back({fmt::format("real window through a moving camera: memory grown from the "
                                   "first minute to the end of the {}th",
                                   readings.size()),
                       readings.back().resident - readings.front().resident, "MB",
                       kCameraGrowthBudget});
  }
  return figures;
}

Figures BenchWindow(const BenchOptions& options) {
  const VirtualDisplay display;
  const TempFolder dataFolder;
  const std::string program = ProgramToMeasure(options);
  const AppUnderTest app(program, dataFolder.Path());
  const std::vector<std::string> beside = Split(options.beside, ' ');
  std::vector<AppFigures> runs;
  std::vector<RestFigures> besideRuns;
  const TempFolder signUpFolder;
  OnTheSignUpWelcome(signUpFolder.Path());
  std::vector<double> signUpRuns;
  for (int run = 0; run < std::max(options.runs, 1); ++run) {
    runs.push_back(app.Measure(display));
    signUpRuns.push_back(SignUpWelcomeCores(display, program, signUpFolder.Path()));
    if (!options.beside.empty())
      besideRuns.push_back(MeasureRest(display, Child(beside, {"DISPLAY=" + display.Name()})));
  }
  const auto median = [](const auto& all, auto field) {
    std::vector<double> values;
    for (const auto& each : all)
      values.push_back(field(each));
    return Median(values);
  };
  Figures figures{
      {"real window: first content after the start",
       median(runs, [](const AppFigures& each) { return each.rest.firstContent; }), "s",
       kFirstContentBudget},
      {kAnsweredTap, median(runs, [](const AppFigures& each) { return each.firstAnsweredTap; }),
       "s", kUsableBudget},
      {kAnsweredTapAfterTheFilm,
       median(runs, [](const AppFigures& each) { return each.firstAnsweredTapAfterFilm; }), "s",
       kNoBudget},
      {"real window: processor time of the resting main scene, 6 to 16 s after the start",
       median(runs, [](const AppFigures& each) { return each.rest.restingCores; }), "cores",
       kRestingBudget},
      {"real window: processor time of the resting main scene, 20 to 40 s after the start",
       median(runs, [](const AppFigures& each) { return each.rest.laterRestingCores; }), "cores",
       kRestingBudget},
      {"real window, a later start: processor time of the resting main scene, 6 to 16 s after "
       "the start",
       median(runs, [](const AppFigures& each) { return each.laterStart.restingCores; }), "cores",
       kRestingBudget},
      {"real window, a third start: processor time of the resting main scene, 6 to 16 s after "
       "the start",
       median(runs, [](const AppFigures& each) { return each.thirdStart.restingCores; }), "cores",
       kRestingBudget},
      {"real window, a later start: processor time of the resting main scene, 20 to 40 s after "
       "the start",
       median(runs, [](const AppFigures& each) { return each.laterStart.laterRestingCores; }),
       "cores", kRestingBudget},
      {"real window, a later start: processor time of the resting activities window, opened 40 s "
       "after the start",
       median(runs, [](const AppFigures& each) { return each.windowCores; }), "cores",
       kRestingBudget},
      {"real window, a later start: resident memory at the main scene",
       median(runs, [](const AppFigures& each) { return each.laterStart.resident; }), "MB",
       kWindowMemoryBudget},
      {"real window: resident memory at the main scene",
       median(runs, [](const AppFigures& each) { return each.rest.resident; }), "MB",
       kWindowMemoryBudget},
      {"real window: resident memory at the main scene, through the camera",
       median(runs, [](const AppFigures& each) { return each.residentWithCamera; }), "MB",
       kWindowMemoryBudget},
      {fmt::format(
           "real window: processor time of the main scene through the camera, {} in view, 6 "
           "to 16 s after the start",
           kCubeFaceInView),
       median(runs, [](const AppFigures& each) { return each.faceCores; }), "cores", kFaceBudget},
      {fmt::format("real window: resident memory at the main scene, through the camera, {} in view",
                   kCubeFaceInView),
       median(runs, [](const AppFigures& each) { return each.residentWithFace; }), "MB",
       kWindowMemoryBudget},
      {"real window: processor time of the main scene through a moving camera, 6 to 16 s after "
       "the start",
       median(runs, [](const AppFigures& each) { return each.movingCameraCores; }), "cores",
       kMovingCameraBudget},
      {"real window: resident memory at the main scene, through a moving camera",
       median(runs, [](const AppFigures& each) { return each.residentWithMovingCamera; }), "MB",
       kWindowMemoryBudget},
      {fmt::format("real window: memory grown through a moving camera from 16 to {} s after the "
                   "start",
                   kLongCameraRun),
       median(runs,
              [](const AppFigures& each) {
                return each.residentLaterWithMovingCamera - each.residentWithMovingCamera;
              }),
       "MB", kCameraGrowthBudget},
      {fmt::format("real window: processor time of a game waiting for a touch ({})", kRestingGame),
       median(runs, [](const AppFigures& each) { return each.gameCores; }), "cores",
       kRestingBudget},
      {fmt::format("real window: processor time of a game waiting for a touch ({}), opened while "
                   "the camera's picture moves",
                   kRestingGame),
       median(runs, [](const AppFigures& each) { return each.gameCoresWithMovingCamera; }), "cores",
       kRestingBudget},
      {"real window: processor time of the resting sign-up welcome, 20 to 40 s after the start",
       Median(signUpRuns), "cores", kRestingBudget}};
  if (besideRuns.empty()) return figures;
  figures.push_back({"beside: first content after the start",
                     median(besideRuns, [](const RestFigures& each) { return each.firstContent; }),
                     "s", kNoBudget});
  figures.push_back({"beside: processor time at rest, 6 to 16 s after the start",
                     median(besideRuns, [](const RestFigures& each) { return each.restingCores; }),
                     "cores", kNoBudget});
  figures.push_back(
      {"beside: processor time at rest, 20 to 40 s after the start",
       median(besideRuns, [](const RestFigures& each) { return each.laterRestingCores; }), "cores",
       kNoBudget});
  figures.push_back({"beside: resident memory 16 s after the start",
                     median(besideRuns, [](const RestFigures& each) { return each.resident; }),
                     "MB", kNoBudget});
  return figures;
}

}  // namespace brinko::drive

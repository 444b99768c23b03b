#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/render/texture.h"
#include "platform/scene/screen.h"
#include "platform/storage/json.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {

struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  /// An upper bound.
  double budget = 0;
};
using Figures = std::vector<Figure>;

/// A figure that is reported, not judged.
inline constexpr double kNoBudget = 1e9;

/// An activity is judged by its slowest frame only when the rest of the machine kept fewer cores
/// than this busy while it played: the rasteriser leaves four to the game, and what others take
/// beyond that slows a frame that is not at fault.
inline constexpr double kLowLoadCores = 2;

/// The cores that the rest of the machine kept busy since it was made, on average, from the
/// kernel's count of busy ticks less this process's own: the other processes of a shared machine,
/// which take processors from the rasteriser's threads.
class MachineLoad final {
 public:
  MachineLoad();
  double OthersCores() const;

 private:
  struct Ticks {
    double busy = 0;
    double total = 0;
    double own = 0;
  };
  static Ticks Now();
  Ticks start;
};

/// The slowest few, slowest first, to a hundredth: a single heavy frame, or a steady cost.
Json Slowest(std::vector<double> times);

/// What the slowest few frames drew, slowest first, and where they came among the frames metered:
/// many calls, many triangles, or many parts of the screen drawn again; the pixels painted on the
/// screen and in 3D views, how many views kept their picture, and what the frame made that should
/// have been made ahead (decodes, first uploads, programs, spoken lines, GL targets); and the
/// processor time that the game thread spent on its logic and its drawing and the process's other
/// threads spent meanwhile, where a frame slow on the clock alone waited for cores.
Json SlowestDrawn(const FrameMeter& meter);
/// The same of the few frames that took the most processor time, all threads together: on a
/// busy machine, which frames cost most whatever the others took from them.
Json CostliestDrawn(const FrameMeter& meter);

/// The time that that share of them stay within (0.99 for 99 in 100); 0 for none.
double Percentile(std::vector<double> times, double share);
inline double Percentile99(std::vector<double> times) {
  return Percentile(std::move(times), 0.99);
}

/// The middle value, or the upper of the two middle ones; 0 for none.
double Median(std::vector<double> values);

/// The median time of a call, in milliseconds, after a few calls to warm up.
double MedianMilliseconds(int calls, const std::function<void()>& call);

struct BenchOptions {
  /// Only the benchmarks whose names hold this.
  std::string filter;
  /// The activities that `app` plays; empty plays all of them. And how many times it plays them
  /// in a row: 0 plays those named once, and all of them three times.
  std::vector<std::string> slugs;
  int passes = 0;
  /// Measures only the start, in this process, on this data folder that has an account.
  std::filesystem::path startIn;
  /// For `window`: the app to measure, in place of the one beside this program; a command to
  /// measure in turns with it, as a yardstick; and how many turns.
  std::string app;
  std::string beside;
  int runs = 1;
  /// For `moving_minutes`: how long the camera moves.
  int minutes = 10;
  /// The screen of `app`, `plays` and the scenes over the camera.
  ScreenShape screen = kTabletScreen;
};

/// Start, memory, opening an activity, and every activity played in a row.
Figures BenchApp(const BenchOptions& options);
/// The main scene at rest, drawn as the window draws it: processor time and pixels a frame.
Figures BenchRest(const BenchOptions& options);
/// The activities window open over the main scene at rest, drawn in the same way.
Figures BenchRestingWindow(const BenchOptions& options);
/// Pictures of a camera that looks at a room while a hand moves across it, as the main scene
/// shows behind its buttons, one after another.
std::vector<Asset<Texture>> MovingCameraPictures();
/// The cube's face that the camera benchmarks hold in view: its turtle moves over it.
inline constexpr std::string_view kCubeFaceInView = "cube_04_letter_t";
/// A still picture of that face held up to the camera, with some room around it.
Asset<Texture> CubeFaceHeldUp();
/// The main scene through a camera whose picture changes in every frame, and through one whose
/// still picture shows a cube's face.
Figures BenchRestThroughCamera(const BenchOptions& options);
/// The app in its real window through a moving camera, for `minutes`: what it holds at the end of
/// each minute, and what it grew by from the first.
Figures BenchMovingCameraMinutes(const BenchOptions& options);
/// The app in its real window on a virtual display, at a later start: to the first tap that the
/// main scene answers.
Figures BenchStartInWindow(const BenchOptions& options);
/// The app in its real window on a virtual display: first content, cores at rest, memory.
Figures BenchWindow(const BenchOptions& options);
Figures BenchObjects(const BenchOptions& options);
Figures BenchBoard(const BenchOptions& options);
/// The space letters game's field of letters, drawn while the view turns.
Figures BenchSpace(const BenchOptions& options);
Figures BenchLetters(const BenchOptions& options);
Figures BenchTracking(const BenchOptions& options);
Figures BenchTargets(const BenchOptions& options);
Figures BenchPainting(const BenchOptions& options);
/// The heaviest of the animals' scenes over the camera, drawn.
Figures BenchAnimals(const BenchOptions& options);
/// The heaviest of the covers' scenes over the camera, drawn.
Figures BenchCovers(const BenchOptions& options);
/// The narrated scenes of the workbook pages.
Figures BenchWorkbookScenes(const BenchOptions& options);
/// The teacher's classroom and her diplodocus, in the regional edition.
Figures BenchTeacherScenes(const BenchOptions& options);
/// Activities played to their end by their players, every frame drawn: those named, or those that
/// a child drives most.
Figures BenchPlays(const BenchOptions& options);

/// A book's target (no book for our cubes), and what its scene is called in the figures.
struct ShownScene {
  TQMODE book;
  const char* target;
  const char* scene;
  /// The print stands before the camera.
  bool standing = false;
  /// Content that no target names, put in place of what the target brings, with its bundles.
  const char* placed = nullptr;
  std::vector<std::string> bundles = {};
  /// In the regional edition.
  bool regional = false;
};
/// Shows each target in turn, and measures the frames of its scene, drawn.
Figures MeterShownScenes(const std::vector<ShownScene>& scenes, ScreenShape screen);
Figures BenchDrawing(const BenchOptions& options);
/// The sum of sets with sets of up to a hundred objects, played to the end and drawn.
Figures BenchSets(const BenchOptions& options);

/// Runs the benchmarks that the options choose, and tells whether all kept to their budgets.
bool RunBenchmarks(const BenchOptions& options, std::ostream& output);

}  // namespace brinko::drive

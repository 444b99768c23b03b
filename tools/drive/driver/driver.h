#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/frame.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tools/drive/driver/sight.h"

namespace brinko::drive {

/// A touch was refused, or what was waited for never came.
class DriveError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Times the frames for which `drawing` holds, drawing each one as the window would.
struct FrameMeter {
  std::function<bool()> drawing;
  /// How a frame is drawn, if not by `Frame::Draw`: as a window copies it, say.
  std::function<void()> draw;
  /// Milliseconds of each metered frame without its drawing, and with it, less the time that the
  /// requests it sent held it up (`Http::LockstepMilliseconds`).
  std::vector<double> logic, whole;
  /// The game thread's own processor time in each frame without its drawing, which the machine's
  /// load hardly changes; a wait, as for a disk, is not in it.
  std::vector<double> logicProcessor;
  /// The game thread's processor time in each metered frame's drawing, and that of the process's
  /// other threads over the whole frame (software GL's shading threads, the decoders): a frame slow
  /// on the wall clock but not in these waited for cores that others held.
  std::vector<double> drawingProcessor, othersProcessor;
  /// What each metered frame drew.
  std::vector<Frame::Stats> drawn;
  /// Where set, what each metered frame made that it should have found made ahead, by name
  /// (`GameThread::TakeNames`), which are then taken from whoever else would read them.
  bool namesMade = false;
  std::vector<std::vector<std::string>> made;
};

struct DriverOptions {
  ScreenShape screen = kTabletScreen;
  uint64_t seed = 1;
  /// Where `Moment` saves pictures; empty saves none.
  std::filesystem::path shots;
};

/// A world on a simulated clock, touched through the same input path as a finger. It draws only for
/// a screenshot. Pixels count from the screen's bottom left corner.
class Driver {
 public:
  static constexpr float kPatience = 120;

  explicit Driver(const DriverOptions& options = {});
  virtual ~Driver();

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Tells whether the condition came to hold within that many game seconds.
  bool WaitFor(const std::function<bool()>& condition, float seconds);
  /// These throw when their patience runs out; `what` completes "waited in vain for".
  void Until(const std::function<bool()>& condition, std::string_view what,
             float seconds = kPatience);
  void UntilScene(std::string_view scene);
  /// The last ready object of that name, text or path, once there is one.
  Object& UntilReady(std::string_view nameOrText, float seconds = 30);
  /// Loads a scene directly and lets it start.
  void LoadScene(std::string_view scene);

  /// These refuse an object that is off the screen, invisible or covered.
  void Tap(Ref<Object> object);
  void Tap(std::string_view nameOrText) { Tap(UntilReady(nameOrText)); }
  void Hold(Ref<Object> object, float seconds);
  /// Lets go over the middle of `target`, which must be in sight.
  void Drag(Ref<Object> object, Ref<Object> target);
  void Drag(Ref<Object> object, Vec2 to);
  /// Scrolls the list that holds the object, by dragging it, until the object can be touched.
  void ScrollTo(Ref<Object> object);

  /// These refuse a pixel that is off the screen.
  void TapAt(Vec2 pixel);
  void DragAt(Vec2 from, Vec2 to, float seconds = 0.4f);
  /// Presses on the first point, and reaches one point in each frame.
  void Trace(std::span<const Vec2> points);
  void Press(Vec2 pixel);
  /// In a straight line from where the finger is.
  void MoveTo(Vec2 pixel, float seconds);
  void Release();
  /// Two fingers come down `gap` pixels apart, level about `centre`, and over that many seconds
  /// part to `scale` times the gap (below 1 they close) while they turn `twist` degrees
  /// anticlockwise about it; then they rest and are lifted together.
  void Pinch(Vec2 centre, float gap, float scale, float twist, float seconds = 0.5f);

  void Type(std::string_view text);
  void PressKey(Key key);

  /// Throws when it cannot be touched.
  static Vec2 PointOn(Ref<Object> object);

  /// Runs one frame, and saves it as a PNG.
  void Shot(const std::filesystem::path& file);
  /// Saves the screen as "<number>_<name>.png" when the options name a folder. It runs no frame, so
  /// a run is the same with and without pictures.
  void Moment(std::string_view name);

  /// Null stops metering. The meter must outlive its use.
  void Meter(FrameMeter* frameMeter) { meter = frameMeter; }

  /// Just before a finger comes down, and just after it is lifted.
  Signal<> touching, lifting;

  const std::vector<std::string>& Errors() const { return errors; }
  const std::set<std::string>& Missing() const { return missing; }

 protected:
  /// Ends the world; `Restart` then begins a new one.
  void Stop() { world.reset(); }
  void Restart();

 private:
  void Deliver();
  bool Hear(LogLevel level, std::string_view message);

  DriverOptions options;
  std::vector<std::string> errors;
  std::set<std::string> missing;
  LogListener listener;
  std::optional<World> world;
  FrameMeter* meter = nullptr;
  Vec2 finger{0};
  int moments = 0;
};

}  // namespace brinko::drive

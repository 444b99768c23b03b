/*
 * Plays a user's part in the app's world, one frame at a time: it feeds touches, text and keys to
 * the input feed and steps the world until they are taken. Gestures check their pixels, then go
 * through Press, MoveTo and Release to Deliver, which ends in Step, as the waits do. Step also
 * times the frames when a meter is set. What cannot be found, touched or reached in time ends in a
 * DriveError that says why. One finger position is kept between Press and MoveTo, so a move needs
 * a press before it.
 */
#include "tools/drive/driver/driver.h"

#include <chrono>
#include <ctime>

#include "platform/base/game_thread.h"
#include "platform/base/random.h"
#include "platform/input/input_feed.h"
#include "platform/net/http.h"
#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"

namespace brinko::drive {
namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kTapFrames = 3;
// Long enough for a physics step to see the dragged piece on its target.
constexpr int kRestFrames = 5;
constexpr size_t kMostErrors = 50;

int FramesIn(float seconds) {
  return RoundToInt(seconds * Time::kFramesPerSecond);
}

void Save(const std::filesystem::path& file) {
  if (!WriteFile(std::filesystem::absolute(file), Frame::Grab()->EncodePng()))
    throw DriveError("cannot write " + file.string());
}

/// Of processor time that this thread has had.
double ThreadMilliseconds() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// Of processor time that all of this process's threads have had.
double ProcessMilliseconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// Hands the pixel back unchanged, so that a check can wrap the value being used. The bound is the
// safe area, not the whole screen.
Vec2 OnScreen(Vec2 pixel) {
  if (!Screen::SafeArea().Contains(pixel)) {
    throw DriveError(fmt::format("({:.0f}, {:.0f}) is off the screen", pixel.x, pixel.y));
  }
  return pixel;
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : options(options),
      listener([this](LogLevel level, std::string_view message) { return Hear(level, message); }) {
  // The shape and the seed are set before Restart makes the first world. A later Restart does not
  // seed again.
  Screen::SetShape(options.screen);
  Random::Seed(options.seed);
  Driver::Restart();
}

Driver::~Driver() = default;

void Driver::Restart() {
  // A world that already stands is destroyed before the new one is made. The errors, missing names
  // and count of moments gathered so far are kept.
  world.emplace();
  Http::SetLockstep(true);
}

// True for a message that adds nothing: one already kept, or an error beyond the limit. An error
// repeated over 100 frames is stored once with false, then answered 99 times with true.
bool Driver::Hear(LogLevel level, std::string_view message) {
  if (level == LogLevel::Missing) return !missing.emplace(message).second;
  if (level != LogLevel::Error) return false;
  // An error in an update comes again in every frame.
  if (errors.size() >= kMostErrors || std::ranges::count(errors, message) > 0) return true;
  errors.emplace_back(message);
  return false;
}

void Driver::Step(int frames) {
  if (!meter) {
    world->StepFrames(frames);
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  for (int frame = 0; frame < frames; ++frame) {
    if (!meter->drawing || !meter->drawing()) {
      world->Step();
      // Taken and dropped, so that this unmeasured frame's names are not counted in the next
      // measured one.
      if (meter->namesMade) GameThread::TakeNames();
      continue;
    }
    Clock::duration drawn{};
    double drawnProcessor = 0;
    // A request that the frame sends is carried out there and then, which a window's app leaves to
    // its own thread: the frame is timed without that wait.
    const double startHeld = Http::LockstepMilliseconds();
    // The readings nest: the process's clock opens first and closes last, with the thread's inside
    // it, so that the process's span covers the thread's.
    const double startProcess = ProcessMilliseconds();
    const double startProcessor = ThreadMilliseconds();
    const Clock::time_point start = Clock::now();
    world->Step([&] {
      const Clock::time_point begun = Clock::now();
      const double begunProcessor = ThreadMilliseconds();
      if (meter->draw) {
        meter->draw();
      } else {
        Frame::Draw();
      }
      drawnProcessor = ThreadMilliseconds() - begunProcessor;
      drawn = Clock::now() - begun;
    });
    // With 12 ms on the clock, 2 of them held by requests, the whole is 10; if drawing took 4, the
    // logic below gets 6.
    const double whole =
        milliseconds(Clock::now() - start) - (Http::LockstepMilliseconds() - startHeld);
    const double ownProcessor = ThreadMilliseconds() - startProcessor;
    const double processProcessor = ProcessMilliseconds() - startProcess;
    meter->whole.push_back(whole);
    meter->drawn.push_back(Frame::LastStats());
    if (meter->namesMade) meter->made.push_back(GameThread::TakeNames());
    meter->logic.push_back(whole - milliseconds(drawn));
    meter->logicProcessor.push_back(ownProcessor - drawnProcessor);
    meter->drawingProcessor.push_back(drawnProcessor);
    // The process's time less this thread's is what the other threads used: 9 ms less 7 gives 2. A
    // difference below 0 counts as 0.
    meter->othersProcessor.push_back(std::max(0.0, processProcessor - ownProcessor));
  }
}

void Driver::Wait(float seconds) {
  Step(FramesIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The loader waits on the workers that read and decode, which take the machine's time and not
  // the game's: on a busy machine its frames would spend a patience counted in frames before the
  // work is done, so they count only once a minute of the machine's time has gone by.
  const auto loaderPatience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The condition is tested before each step, so one that already holds costs no frame. With 2
  // frames of patience it is tested three times, around two steps. Loading frames leave `left` as
  // it is.
  for (int left = FramesIn(seconds); !condition();) {
    const bool loading =
        Scenes::Current() == "Loader" && std::chrono::steady_clock::now() < loaderPatience;
    if (!loading && left-- <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
  if (WaitFor(condition, seconds)) return;
  throw DriveError(
      fmt::format("waited in vain for {} (in the scene \"{}\")", what, Scenes::Current()));
}

void Driver::UntilScene(std::string_view scene) {
  Until([&] { return Scenes::Current() == scene; }, fmt::format("the scene \"{}\"", scene));
  // Gives the scene a frame as the current one before the caller acts on it.
  Step();
}

Object& Driver::UntilReady(std::string_view nameOrText, float seconds) {
  // Searching costs more than a frame does.
  constexpr int kFramesPerLook = 6;
  std::vector<Ref<Object>> seen;
  for (int left = FramesIn(seconds); left >= 0; left -= kFramesPerLook) {
    seen = FindSeen(nameOrText);
    // Searched from the back, so that the last of several ready matches is taken.
    const auto ready = std::find_if(seen.rbegin(), seen.rend(), IsReady);
    if (ready != seen.rend()) return **ready;
    Step(kFramesPerLook);
  }
  // The frames stepped since the last look may have destroyed some of these, and the last one left
  // is dereferenced below.
  std::erase(seen, nullptr);
  const std::string reason = seen.empty()               ? "nothing of that name or text is in sight"
                             : TouchPoint(*seen.back()) ? "it is locked"
                                                        : WhyUntouchable(*seen.back());
  throw DriveError(fmt::format("cannot touch \"{}\" in the scene \"{}\": {}", nameOrText,
                               Scenes::Current(), reason));
}

void Driver::LoadScene(std::string_view scene) {
  if (!Scenes::Exists(scene)) throw DriveError(fmt::format("there is no scene \"{}\"", scene));
  Scenes::Load(scene);
  // Does not wait for the scene to become current; UntilScene does that.
  Step(2);
}

Vec2 Driver::PointOn(Ref<Object> object) {
  if (!object) throw DriveError("cannot touch an object that is absent");
  if (const std::optional<Vec2> pixel = TouchPoint(*object)) return *pixel;
  throw DriveError(fmt::format("cannot touch {}: {}", object->Path(), WhyUntouchable(*object)));
}

void Driver::Tap(Ref<Object> object) {
  TapAt(PointOn(object));
}

void Driver::Hold(Ref<Object> object, float seconds) {
  Press(PointOn(object));
  Wait(seconds);
  Release();
}

void Driver::Drag(Ref<Object> object, Ref<Object> target) {
  const std::optional<Rect> rect = target ? SeenRect(*target) : std::nullopt;
  if (!rect)
    throw DriveError("cannot drag to what is not in sight: " +
                     (target ? target->Path() : "absent"));
  // The centre is fixed before the finger goes down, so a target that moves during the drag is not
  // followed.
  Drag(object, rect->Center());
}

void Driver::Drag(Ref<Object> object, Vec2 to) {
  DragAt(PointOn(object), to);
}

void Driver::ScrollTo(Ref<Object> object) {
  constexpr int kMostDrags = 400;
  const Ref<ScrollView> list = object->GetInParents<ScrollView>();
  for (int drags = 0; list && drags < kMostDrags; ++drags) {
    const std::optional<Rect> view = Ui::VisibleRect(*list->content->Parent());
    const Vec2 middle = Ui::ScreenRect(*object).Center();
    if (!view || view->Contains(middle)) break;
    // The finger travels twice this, centred in the view, and at most 0.8 of its size. In a view
    // 1000 high centred at 500, an item at -700 gives 600, cut to 400: a drag from 100 to 900. An
    // axis the list does not scroll gets 0.
    const Vec2 half =
        glm::clamp((view->Center() - middle) / 2.0f, -0.4f * view->size, 0.4f * view->size) *
        Vec2(list->horizontal, list->vertical);
    DragAt(view->Center() - half, view->Center() + half, 0.15f);
    // The next drag is worked out from where the item is, so the list should have all but stopped
    // first.
    WaitFor([&] { return glm::length(list->velocity) < 1; }, 5);
  }
  // Called only for its error, when the object still cannot be touched.
  PointOn(object);
}

void Driver::TapAt(Vec2 pixel) {
  Press(pixel);
  Step(kTapFrames);
  Release();
}

void Driver::DragAt(Vec2 from, Vec2 to, float seconds) {
  // Checked before the press, so that a bad end throws while no finger is down.
  OnScreen(to);
  Press(from);
  MoveTo(to, seconds);
  Step(kRestFrames);
  Release();
}

// Needs at least one point. Each further point takes a single move, and the finger lifts without a
// rest at the end.
void Driver::Trace(std::span<const Vec2> points) {
  Press(At(points, 0));
  for (const Vec2& point : points.subspan(1)) {
    MoveTo(point, 0);
  }
  Release();
}

void Driver::Press(Vec2 pixel) {
  finger = OnScreen(pixel);
  // Sent before the touch enters the feed, so listeners still see the world untouched.
  touching.Emit();
  InputFeed::TouchDown(kFinger, finger);
  Deliver();
}

void Driver::MoveTo(Vec2 pixel, float seconds) {
  const Vec2 from = std::exchange(finger, OnScreen(pixel));
  // At least one move, even for 0 seconds, and the last lands exactly on the pixel: 4 frames give
  // shares of 1/4, 1/2, 3/4 and 1.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::TouchMove(kFinger, Lerp(from, pixel, static_cast<float>(frame) / frames));
    Deliver();
  }
}

void Driver::Release() {
  InputFeed::TouchUp(kFinger);
  lifting.Emit();
  Deliver();
  Step();
}

// The gap is the fingers' distance at the start, and the twist is in degrees. A gap of 200, scale
// 2 and twist 90 start each finger 100 from the centre, level with it, and end them 200 above and
// below.
void Driver::Pinch(Vec2 centre, float gap, float scale, float twist, float seconds) {
  if (gap <= 0 || scale <= 0) throw DriveError("a pinch needs a gap and a scale above 0");
  // Where the two fingers are at that share of the gesture: opposite each other about the centre.
  const auto fingers = [&](float share) {
    const float turn = glm::radians(twist * share);
    const Vec2 half =
        0.5f * gap * glm::mix(1.0f, scale, share) * Vec2(std::cos(turn), std::sin(turn));
    return std::pair{centre - half, centre + half};
  };
  const auto [firstFrom, secondFrom] = fingers(0);
  const auto [firstTo, secondTo] = fingers(1);
  // All four ends are checked before either finger goes down.
  for (const Vec2& end : {firstFrom, secondFrom, firstTo, secondTo})
    OnScreen(end);
  touching.Emit();
  InputFeed::TouchDown(kFinger, firstFrom);
  InputFeed::TouchDown(kSecondFinger, secondFrom);
  Deliver();
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    const auto [first, second] = fingers(static_cast<float>(frame) / static_cast<float>(frames));
    InputFeed::TouchMove(kFinger, first);
    InputFeed::TouchMove(kSecondFinger, second);
    Deliver();
  }
  Step(kRestFrames);
  InputFeed::TouchUp(kFinger);
  InputFeed::TouchUp(kSecondFinger);
  lifting.Emit();
  Deliver();
  Step();
}

void Driver::Type(std::string_view text) {
  InputFeed::Text(std::string(text));
  Deliver();
}

void Driver::PressKey(Key key) {
  InputFeed::KeyDown(key);
  // Delivered apart from the release, so that the world steps at least once between the two.
  Deliver();
  InputFeed::KeyUp(key);
  Deliver();
}

// Steps at least once even when the feed is empty, then until it has drained, so that one event is
// taken before the next is added.
void Driver::Deliver() {
  do {
    Step();
  } while (!InputFeed::IsDrained());
}

void Driver::Shot(const std::filesystem::path& file) {
  // Unlike Moment, which saves without stepping and so leaves a run's timing alone.
  Step();
  Save(file);
}

void Driver::Moment(std::string_view name) {
  // The number rises only when a folder for shots is set; the first two files start with 001_ and
  // 002_, so they sort in the order taken.
  if (!options.shots.empty()) Save(options.shots / fmt::format("{:03}_{}.png", ++moments, name));
}

}  // namespace brinko::drive

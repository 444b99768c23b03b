#include "platform/window/window.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/drawable.h"
#include "platform/render/frame.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input_events.h"
#include "tests/platform/render/pixels.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace brinko {
namespace {

using namespace std::chrono_literals;

/// An X server of its own, on a free display, for as long as it lives.
class VirtualDisplay final {
 public:
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string descriptor = std::to_string(ends[1]);
    const char* arguments[] = {"Xvfb", "-displayfd", descriptor.c_str(), "-screen",
                               "0",    "900x700x24", "-noreset",         nullptr};
    if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      throw std::runtime_error("cannot start Xvfb");
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
      name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
  }

  ~VirtualDisplay() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }

 private:
  pid_t server = 0;
};

/// Notes the input until Enter is pressed.
struct Recorder final : Component {
  void Update() override {
    Input::SetTextEntryArea(Rect{{10, 10}, {100, 20}});
    if (Input::PointerPressed() || Input::PointerReleased())
      touches.push_back(Input::PointerPosition());
    for (const Keystroke& keystroke : Input::Keystrokes())
      typed += keystroke.text;
    if (Input::WasPressed(Key::Enter) || Time::Now() > 60) World::Current().RequestQuit();
    if (Time::Frame() == 10) onReady();
  }

  std::function<void()> onReady;
  std::vector<Vec2> touches;
  std::string typed;
};

TEST(Window, TakesARealResizeClickDragAndAccents) {
  const VirtualDisplay display;
  // A layout with the key of its own for one letter, and a dead key for the other.
  ASSERT_EQ(std::system("setxkbmap es"), 0);
  const auto window = Window::Open("Brinko");
  ASSERT_TRUE(window);
  EXPECT_EQ(Screen::Size(), Vec2(403, 644));

  World world;
  auto& recorder = Object::Create("Recorder").Add<Recorder>();
  std::future<int> user;
  recorder.onReady = [&] {
    user = std::async(
        std::launch::async, std::system,
        "xdotool search --name Brinko windowsize --sync %1 500 480 windowmove --sync %1 0 0 "
        "windowfocus --sync %1 sleep 0.3 mousemove 150 80 click 1 mousemove 200 200 mousedown 1 "
        "mousemove 300 400 mouseup 1 && xdotool key ntilde a n d dead_acute u Return");
  };
  window->Run(world);

  EXPECT_EQ(user.get(), 0);
  EXPECT_EQ(Screen::Size(), Vec2(300, 480));
  EXPECT_THAT(recorder.touches, testing::ElementsAre(Vec2(50.5f, 399.5f), Vec2(50.5f, 399.5f),
                                                     Vec2(100.5f, 279.5f), Vec2(200.5f, 79.5f)));
  EXPECT_EQ(recorder.typed, "ñandú");
}

/// A square drawn over all, which moves a few pixels a frame and then rests until the app quits.
struct Square final : Drawable {
  void DrawOverlay(RenderQueue& queue) override {
    queue.AddList({}).AddQuad({corner, {40, 40}}, color);
  }
  void Update() override {
    if (Time::Frame() < kMoving) corner += step;
    if (Time::Frame() == kQuits) World::Current().RequestQuit();
  }

  static constexpr int kMoving = 30;
  static constexpr int kQuits = 40;
  Vec2 corner{0};
  Vec2 step{0};
  Color color;
};

/// What X shows of the top window of that title: its pixels as 0xRRGGBB, rows from the top.
std::vector<unsigned long> WindowPixels(const char* title, glm::ivec2& size) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  std::vector<unsigned long> pixels;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned index = 0; index < count && pixels.empty(); ++index) {
    char* name = nullptr;
    if (XFetchName(display, children[index], &name) && name && std::string_view(name) == title) {
      XWindowAttributes attributes;
      XGetWindowAttributes(display, children[index], &attributes);
      size = {attributes.width, attributes.height};
      XImage* image = XGetImage(display, children[index], 0, 0, size.x, size.y, AllPlanes, ZPixmap);
      for (int y = 0; image && y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
          pixels.push_back(XGetPixel(image, x, y));
      if (image) XDestroyImage(image);
    }
    if (name) XFree(name);
  }
  if (children) XFree(children);
  XCloseDisplay(display);
  return pixels;
}

/// Two squares that move apart, in corners of their own, and one that stays between them.
void AddSquares() {
  const Vec2 size = Screen::Size();
  const auto addSquare = [](Vec2 corner, Color color, Vec2 step) {
    Square& square = Object::Create("Square").Add<Square>();
    square.corner = corner;
    square.color = color;
    square.step = step;
  };
  addSquare({40, 40}, kRed, {2, 1});
  addSquare(size - Vec2(80), kBlue, {-1, -2});
  addSquare(size / 2.0f - Vec2(20), kGreen, {0, 0});
}

/// How many pixels that X shows of the window differ from the same frame drawn afresh, beyond
/// rounding; -1 when there is no such window.
int DifferingFromAFreshFrame(const char* title) {
  glm::ivec2 shown{0};
  const std::vector<unsigned long> pixels = WindowPixels(title, shown);
  if (pixels.empty()) return -1;
  Frame::DrawAfresh();
  const Asset<Texture> fresh = Frame::Grab();
  // The screen is in the middle of the window; its rows count from the bottom.
  const glm::ivec2 corner = (shown - glm::ivec2(fresh->Size())) / 2;
  const int top = shown.y - corner.y - fresh->Height();
  int differing = 0;
  for (int y = 0; y < fresh->Height(); ++y) {
    for (int x = 0; x < fresh->Width(); ++x) {
      const Pixel drawn = fresh->Pixels()[y * fresh->Width() + x];
      const unsigned long seen = pixels[(top + fresh->Height() - 1 - y) * shown.x + corner.x + x];
      const glm::ivec3 difference =
          glm::abs(glm::ivec3(drawn.r, drawn.g, drawn.b) -
                   glm::ivec3(seen >> 16 & 0xff, seen >> 8 & 0xff, seen & 0xff));
      differing += glm::any(glm::greaterThan(difference, glm::ivec3(2)));
    }
  }
  return differing;
}

TEST(Window, ShowsWhatDrawingAfreshWouldWhenOnlyWhatMovedIsCopied) {
  const VirtualDisplay display;
  const auto window = Window::Open("Brinko");
  ASSERT_TRUE(window);
  World world;
  AddSquares();
  window->Run(world);
  EXPECT_EQ(DifferingFromAFreshFrame("Brinko"), 0);
}

/// Adds up what the frames drawn so far have read back from GL.
struct ReadBacks final : Component {
  void Update() override { count += Frame::LastStats().readBacks; }
  int count = 0;
};

// Where GL has a GPU, the window makes a context of its own to ask GL what it is, lets it go once
// GL alone is chosen, and draws into a GL window, reading nothing back. Software GL takes that same
// way when GL alone is asked for in the settings, as for a driver that misreports itself; what a
// GPU would name itself is taken from the painter's own table.
TEST(Window, WhereGlAloneIsChosenDrawsIntoAGlWindowAndReadsNothingBack) {
  const VirtualDisplay display;
  unsetenv("BRINKO_PAINTER");
  Frame::WantPainter("gl");
  std::vector<std::string> logged;
  const LogListener listener([&](LogLevel, std::string_view message) {
    if (message.starts_with("<render>")) logged.emplace_back(message);
    return false;
  });
  const auto window = Window::Open("Brinko");
  ASSERT_TRUE(window);
  World world;
  AddSquares();
  const ReadBacks& readBacks = Object::Create("ReadBacks").Add<ReadBacks>();
  window->Run(world);
  EXPECT_EQ(Frame::Painting().painter, Frame::Painter::GlAlone);
  EXPECT_EQ(readBacks.count, 0);
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr(
                          ": frames are painted by GL alone, as \"gl\" was asked for")));
  EXPECT_EQ(DifferingFromAFreshFrame("Brinko"), 0);
}

TEST(Window, SaysInOneLineThatThereIsNoDisplay) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    unsetenv(variable);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Window::Open("Brinko"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Brinko needs a display, and none could be opened.\n");
}

TEST(WindowLayout, CountsInPixelsOnADenseDisplay) {
  const WindowLayout layout{{500, 640}, {1000, 1280}, {100, 0, 800, 1280}};
  EXPECT_EQ(layout.ToScreen({60, 40}), Vec2(20, 1200));
  EXPECT_EQ(layout.ToPoint({20, 1200}), Vec2(60, 40));
}

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplayAndDropsAStall) {
  for (int refreshRate : {24, 60, 144}) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    int frames = 0;
    for (int refresh = 0; refresh <= refreshRate * 10; ++refresh) {
      frames += pacer.TakeDueFrames(start + 1'000'000'000ns * refresh / refreshRate);
    }
    EXPECT_NEAR(frames, 600, 1);
    EXPECT_EQ(pacer.TakeDueFrames(start + 60s), FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.TakeDueFrames(start + 60s), 0);
  }
}

}  // namespace
}  // namespace brinko

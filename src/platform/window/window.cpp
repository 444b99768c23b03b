#include "platform/window/window.h"

#include <SDL.h>

#include <thread>

#include "platform/input/input_feed.h"
#include "platform/input/system_cursor.h"
#include "platform/render/frame.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input_events.h"
#include "platform/window/motion_sensors.h"
#include "platform/window/sound_devices.h"

namespace brinko {
namespace {

/// Of the desktop; the rest is left for the title bar.
constexpr float kLargestShare = 0.92f;
constexpr int kPausedPollMilliseconds = 100;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// The largest tablet that fits, centred.
PixelRect FitTablet(Vec2 room) {
  const Vec2 tablet = kTabletScreen.pixels;
  const glm::ivec2 size =
      glm::max(glm::round(tablet * std::min(room.x / tablet.x, room.y / tablet.y)), 1.0f);
  const glm::ivec2 corner = (glm::ivec2(room) - size) / 2;
  return {corner.x, corner.y, size.x, size.y};
}

bool StartVideo() {
  // Left to itself, SDL settles for a driver that shows nothing. A driver named in the environment
  // overrides this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

SDL_Window* MakeWindow(const std::string& title) {
  Vec2 room = kTabletScreen.pixels;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
    room = Vec2(desktop.w, desktop.h) * kLargestShare;
  const PixelRect size = FitTablet(room);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                          size.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct Window::Native {
  ~Native() {
    if (context) {
      Frame::ReleaseContext();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  /// The screen takes the window's real pixels, so it is sharp at any size and density.
  void Measure() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    layout = {glm::max(points, 1), glm::max(pixels, 1), FitTablet(pixels)};
    Screen::SetShape({{layout.screen.width, layout.screen.height}, kTabletScreen.units});
  }

  void Handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) world.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return input.Feed(event, layout);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
    Measure();
  }

  bool IsOutOfSight() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowLayout layout;
  InputEvents input;
};

std::unique_ptr<Window> Window::Open(const std::string& title) {
  auto native = std::make_unique<Native>();
  Frame::LeaveCoresToTheGame();
  if (!StartVideo()) {
    fmt::print(stderr, "{} needs a display, and none could be opened.\n", title);
    return nullptr;
  }
  native->window = MakeWindow(title);
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  if (!native->context) {
    fmt::print(stderr, "{} needs a window with OpenGL ES 3: {}\n", title, SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(native->window, kTabletScreen.pixels.x / 4, kTabletScreen.pixels.y / 4);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  native->Measure();
  return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native(std::move(native)) {}

Window::~Window() = default;

void Window::SetIcon(const Texture& icon) {
  const int width = icon.Width();
  std::vector<Pixel> rows;
  for (int y = icon.Height() - 1; y >= 0; --y) {
    std::ranges::copy(icon.Pixels().subspan(y * width, width), std::back_inserter(rows));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, icon.Height(), 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(native->window, surface);
  SDL_FreeSurface(surface);
}

void Window::Run(World& world) {
  SoundDevices sound;
  MotionSensors sensors;
  FramePacer pacer(FramePacer::Clock::now());
  bool paused = false;
  const auto draw = [this] { Frame::DrawToWindow(native->layout.screen); };

  while (!world.IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);)
      native->Handle(event, world);
    if (paused != native->IsOutOfSight()) {
      paused = !paused;
      sound.SetPaused(paused);
      world.paused.Emit(paused);
      pacer = FramePacer(FramePacer::Clock::now());
    }
    if (paused) {
      SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
      continue;
    }

    for (int due = pacer.TakeDueFrames(FramePacer::Clock::now());
         due > 0 && !world.IsQuitRequested(); --due) {
      sensors.Feed();
      if (due > 1) {
        world.Step();
      } else {
        world.Step(draw);
        SDL_GL_SwapWindow(native->window);
      }
    }
    native->input.FollowTextEntry(native->layout);
    native->input.FollowClipboard();
    SDL_ShowCursor(SystemCursor::visible ? SDL_ENABLE : SDL_DISABLE);
    std::this_thread::sleep_until(pacer.NextDue());
  }
}

}  // namespace brinko

#include "platform/window/window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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
  // Otherwise SDL first makes a GLX context to learn what the driver can do, and keeps that
  // driver loaded beside the one that draws: for software GL, a second set of rasterising threads.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A window shown by copying pixels takes them as they are, not through a GL context of SDL's.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// With `gl`, one that GL draws into; otherwise one shown by copying pixels into it.
SDL_Window* MakeWindow(const std::string& title, bool gl) {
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
  return SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      (gl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Of 4 bytes a pixel, in the order in which `Frame::DrawIntoWindow` writes them.
bool HoldsBlueGreenRed(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Bmask == 0xff && format.Gmask == 0xff00 &&
         format.Rmask == 0xff0000;
}

/// Software GL pays dearly for a window of its own: every frame is copied into the window whole,
/// and then sent to the display whole, through its socket. Where X shows the window, the frames are
/// drawn by a context without one, and only what changed is copied into the window's pixels, which
/// X shares with the display. GL on a GPU draws into a window of its own, and reads nothing back.
bool CanCopyPixels() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11" || Frame::GlAloneForced() ||
      !Frame::MakeContextOfOwn())
    return false;
  if (Frame::Painting().painter == Frame::Painter::Mixed) return true;
  Frame::LetGoOfContextOfOwn();
  return false;
}

}  // namespace

struct Window::Native {
  ~Native() {
    if (context || copiesPixels) Frame::ReleaseContext();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  /// The screen takes the window's real pixels, so it is sharp at any size and density.
  void Measure() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    if (copiesPixels) {
      SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    } else {
      SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    }
    layout = {glm::max(points, 1), glm::max(pixels, 1), FitTablet(pixels)};
    Screen::SetShape({{layout.screen.width, layout.screen.height}, kTabletScreen.units});
  }

  void Handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) world.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return input.Feed(event, layout);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
    Measure();
    // Uncovered, resized or moved, the window shows the picture again.
    shown = false;
  }

  /// Draws, and copies what changed into the window's pixels, which it then shows. False when
  /// nothing changed.
  bool DrawAndCopy() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface && HoldsBlueGreenRed(*surface->format)) {
      // The frame writes what changed straight into the window's pixels.
      const std::vector<PixelRect>& parts = Frame::DrawIntoWindow(
          {static_cast<uint8_t*>(surface->pixels),
           surface->pitch,
           surface->w,
           surface->h,
           {layout.screen.x, surface->h - layout.screen.y - layout.screen.height,
            layout.screen.width, layout.screen.height}});
      if (parts.empty()) return false;
      std::vector<SDL_Rect> rects;
      for (const PixelRect part : parts)
        rects.push_back({part.x, part.y, part.width, part.height});
      SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
      return true;
    }
    const std::vector<PixelRect>& parts = Frame::DrawAndFindChanges();
    if (!surface) {
      // Shown afresh once the window has pixels again.
      shown = false;
      return false;
    }
    if (parts.empty()) return false;
    std::vector<SDL_Rect> shown;
    if (parts.front() == PixelRect{0, 0, layout.screen.width, layout.screen.height}) {
      // The whole, with black around it.
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      shown.push_back({0, 0, surface->w, surface->h});
    }
    auto* const rows = static_cast<uint8_t*>(surface->pixels);
    for (const PixelRect part : parts) {
      // The screen's rows count from the bottom, the window's from the top.
      const SDL_Rect to{layout.screen.x + part.x,
                        surface->h - (layout.screen.y + part.y + part.height), part.width,
                        part.height};
      if (to.x < 0 || to.y < 0 || to.x + to.w > surface->w || to.y + to.h > surface->h) continue;
      for (int bottom = 0; bottom < part.height; bottom += kRowsReadAtOnce) {
        const PixelRect band{part.x, part.y + bottom, part.width,
                             std::min(kRowsReadAtOnce, part.height - bottom)};
        Frame::ReadDrawn(band, rowsRead);
        for (int row = 0; row < band.height; ++row) {
          const int windowRow = to.y + part.height - 1 - (bottom + row);
          SDL_ConvertPixels(
              part.width, 1, SDL_PIXELFORMAT_RGBA32, rowsRead.data() + row * part.width,
              part.width * 4, surface->format->format,
              rows + windowRow * surface->pitch + to.x * surface->format->BytesPerPixel,
              surface->pitch);
        }
      }
      if (shown.empty() || shown.front().w != surface->w) shown.push_back(to);
    }
    SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
    return true;
  }

  bool IsOutOfSight() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowLayout layout;
  InputEvents input;
  /// Whether the window shows the last picture drawn.
  bool shown = false;
  /// Whether what is drawn into the window stays there after it is shown.
  bool keepsPicture = false;
  /// Whether frames are drawn by a context without a window, and copied into the window's pixels.
  bool copiesPixels = false;
  /// A few rows of what changed, on their way into the window's pixels.
  static constexpr int kRowsReadAtOnce = 64;
  std::vector<Pixel> rowsRead;
};

std::unique_ptr<Window> Window::Open(const std::string& title) {
  auto native = std::make_unique<Native>();
  Frame::LeaveCoresToTheGame();
  if (!StartVideo()) {
    fmt::print(stderr, "{} needs a display, and none could be opened.\n", title);
    return nullptr;
  }
  native->copiesPixels = CanCopyPixels();
  native->window = MakeWindow(title, !native->copiesPixels);
  if (native->window && !native->copiesPixels)
    native->context = SDL_GL_CreateContext(native->window);
  if (!native->context && !(native->window && native->copiesPixels)) {
    fmt::print(stderr, "{} needs a window with OpenGL ES 3: {}\n", title, SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(native->window, kTabletScreen.pixels.x / 4, kTabletScreen.pixels.y / 4);
  if (native->context) {
    // Chosen here where it was not with a context of its own.
    Frame::Painting(false);
    SDL_GL_SetSwapInterval(1);
    // Then a frame need copy into the window only what changed.
    native->keepsPicture = eglSurfaceAttrib(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW),
                                            EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  }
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
  bool drawn = false;
  const auto draw = [&] {
    const bool wasShown = std::exchange(native->shown, true);
    if (!wasShown) Frame::DrawAfresh();
    drawn = native->copiesPixels
                ? native->DrawAndCopy()
                : Frame::DrawToWindow(native->layout.screen, native->keepsPicture && wasShown);
  };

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
        drawn = false;
        world.Step(draw);
        // A frame the same as the last is not drawn, nor shown again.
        if (drawn && native->context) SDL_GL_SwapWindow(native->window);
      }
    }
    native->input.FollowTextEntry(native->layout);
    native->input.FollowClipboard();
    SDL_ShowCursor(SystemCursor::visible ? SDL_ENABLE : SDL_DISABLE);
    std::this_thread::sleep_until(pacer.NextDue());
  }
}

}  // namespace brinko

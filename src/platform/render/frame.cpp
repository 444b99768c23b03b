#include "platform/render/frame.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/base/code_pages.h"
#include "platform/base/game_thread.h"
#include "platform/base/work_queue.h"
#include "platform/render/ahead.h"
#include "platform/render/gl/passes.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/gl/view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace brinko::Frame {
namespace {

/// Software GL compiles the programs, and a variant of one for each new way of drawing with it,
/// with a compiler whose code is larger than all the rest that a scene holds; and a scene's first
/// frames draw it every way that it will. So its code is let go of some seconds after each scene
/// starts, and now and then after, in case something new was drawn since; and so are the pages
/// that the heap holds free, which the threads that decode and track fill and empty all along.
constexpr int kCompilerFirstLetGo = 120;
constexpr int kCompilerLetGoEvery = 600;
constexpr std::string_view kShaderCompiler = "libLLVM";

/// Frames drawn since the scene began, which a new world starts again.
struct SceneFrames final : Service {
  int drawn = 0;
};

void LetGoNowAndThen() {
  const int drawn = ++World::Get<SceneFrames>().drawn;
  if (drawn < kCompilerFirstLetGo || (drawn - kCompilerFirstLetGo) % kCompilerLetGoEvery != 0)
    return;
  LetGoOfCodePages(kShaderCompiler);
  malloc_trim(0);
}

/// A new scene's backdrops are kept in the frame that builds it, behind the last frame of the
/// one before, so that its first frame only copies them. An activity's scenes keep their smoothed
/// copies too, which the main scene would hold without ever using.
void KeepBackdropsOfEachScene() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string&) {
      World::Get<SceneFrames>().drawn = 0;
      gl::Device* device = gl::Device::IfMade();
      if (!device) return;
      // What is kept is drawn into the screen's target.
      device->screenKey.reset();
      for (const Ref<Camera>& camera : Camera::All())
        gl::KeepBackdrop(*device, *camera, Ahead::ForBoardsNow());
    });
    return true;
  }();
}

/// The first camera to draw on the screen, if it paints all of it opaquely. Clearing the screen
/// first is then a wasted pass over every pixel, which software GL pays in full; so is clearing
/// its depth, when that camera clears depth too.
const Camera* CoveringCamera(std::span<const Ref<Camera>> cameras, PixelRect screen) {
  const auto first =
      std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
  if (first == cameras.end()) return nullptr;
  const Camera& camera = **first;
  const bool opaque = camera.background || camera.clear == Camera::Clear::Sky ||
                      camera.clear == Camera::Clear::Color;
  const PixelRect area = gl::Snapped(camera.PixelArea());
  const bool covers = area.x <= screen.x && area.y <= screen.y &&
                      area.x + area.width >= screen.x + screen.width &&
                      area.y + area.height >= screen.y + screen.height;
  return opaque && covers ? &camera : nullptr;
}

/// Counts what the game thread pays for from the start of each frame, its scene's change at its end
/// included.
struct Costs final : Service {
  GameThread::Costs atStart = GameThread::Total();
  void BeginFrame() override { atStart = GameThread::Total(); }
};

struct Drawn {
  const gl::Target& screen;
  /// False when the screen already held this frame's picture, and nothing was drawn.
  bool changed = true;
};

Drawn DrawAll() {
  gl::Device& device = gl::Device::Get();
  device.BeginFrame();
  KeepBackdropsOfEachScene();
  LetGoNowAndThen();
  World::Get<Costs>();
  const gl::Target& screen = gl::ScreenTarget(device);
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Those with a target come first, and what they draw is in the key of those that show it.
  std::vector<Ref<Camera>> screenCameras;
  std::vector<RenderQueue> onScreen;
  for (const Ref<Camera>& camera : cameras) {
    if (camera->target) {
      gl::DrawCamera(device, *camera);
    } else {
      screenCameras.push_back(camera);
      onScreen.push_back(gl::CollectCamera(*camera));
    }
  }
  const RenderQueue overlay = gl::CollectOverlay();
  // Software GL pays for every pixel of a frame, the same as the last one or not.
  const size_t key = std::hash<std::string>{}(gl::ScreenKey(onScreen, overlay));
  if (std::exchange(device.screenKey, key) == key) {
    device.stats.unchanged = true;
    return {screen, false};
  }
  screen.Bind(screen.Area());
  const Camera* covering = CoveringCamera(cameras, screen.Area());
  if (!covering) gl::ClearColor(kBlack);
  if (!covering || covering->clear == Camera::Clear::Nothing) gl::ClearDepth();
  for (size_t index = 0; index < onScreen.size(); ++index)
    gl::DrawCamera(device, *screenCameras[index], onScreen[index]);
  gl::DrawOverlay(device, overlay);
  return {screen};
}

}  // namespace

void LeaveCoresToTheGame() {
  constexpr unsigned kLeft = 1 + WorkQueue::kAheadThreads;
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 2 * kLeft) setenv("LP_NUM_THREADS", std::to_string(cores - kLeft).c_str(), 0);
}

void Draw() {
  DrawAll();
  glFinish();
}

bool DrawToWindow(PixelRect area) {
  const auto [screen, changed] = DrawAll();
  if (!changed) return false;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
  glDisable(GL_SCISSOR_TEST);
  gl::ClearColor(kBlack);
  glBlitFramebuffer(0, 0, screen.Area().width, screen.Area().height, area.x, area.y,
                    area.x + area.width, area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
  return true;
}

Asset<Texture> Grab() {
  return DrawAll().screen.Read();
}

void DrawAfresh() {
  if (gl::Device* device = gl::Device::IfMade()) device->screenKey.reset();
}

Asset<Texture> ReadBack(const Texture& target) {
  gl::Device::Get();
  return gl::TextureStore::TargetOf(target).Read();
}

Stats LastStats() {
  Stats stats = gl::Device::Get().stats;
  if (!World::Exists()) return stats;
  const GameThread::Costs now = GameThread::Total();
  const GameThread::Costs& atStart = World::Get<Costs>().atStart;
  stats.decodes = now.decodes - atStart.decodes;
  stats.firstUploads = now.firstUploads - atStart.firstUploads;
  stats.programBuilds = now.programBuilds - atStart.programBuilds;
  return stats;
}

void LetGoOfScene() {
  gl::Device::LetGoOfScene();
}

void ReleaseContext() {
  gl::Device::Release();
}

}  // namespace brinko::Frame

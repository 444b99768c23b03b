#include "platform/render/gl/device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/base/game_thread.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

/// Short, because resizing the window leaves a target of each size behind.
constexpr int kIdleFramesKept = 3;

/// A program that none of these last scenes drew with goes: software GL holds a megabyte or more
/// for each, and the programs of the activities played one after another would otherwise add up.
/// Enough for the main scene's to outlast a round through an activity, its explanation and the
/// loaders between; an activity makes its own ready behind the loader.
constexpr uint64_t kScenesProgramsKept = 8;

/// A software renderer sets triangles up on this thread, and its others shade none until a flush.
constexpr int kTrianglesPerFlush = 25'000;

std::unique_ptr<Device> current;

/// The context made without a display, while it is current.
struct OwnContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};
OwnContext own;

void MakeContextWithoutDisplay() {
  Frame::LeaveCoresToTheGame();
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLContext context =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    if (context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      own = {display, context};
      return;
    }
  }
  throw std::runtime_error(
      fmt::format("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError()));
}

void SetEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

Device& Device::Get() {
  if (!current) {
    if (!glGetString(GL_VERSION)) MakeContextWithoutDisplay();
    current = std::make_unique<Device>();
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return *current;
}

Device* Device::IfMade() {
  return current.get();
}

void Device::Release() {
  if (!current) return;
  current.reset();
  Handle::DeleteDiscarded();
  Handle::ForgetAll();
}

void Device::LetGoOfOwnContext() {
  if (own.context == EGL_NO_CONTEXT) return;
  Release();
  eglMakeCurrent(own.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(own.display, own.context);
  own = {};
}

void Device::BeginFrame() {
  ++framesBegun;
  stats = {};
  unflushedTriangles = 0;
  targetsBefore = Target::Made();
  targetPixelsBefore = Target::PixelsMade();
  for (auto& [key, pooled] : targets)
    ++pooled.idleFrames;
  for (auto& [key, each] : kept)
    ++each.idleFrames;
  Handle::DeleteDiscarded();
}

void Device::EndFrame(bool drew) {
  stats.targetsMade = Target::Made() - targetsBefore;
  stats.targetPixelsMade = static_cast<int>(Target::PixelsMade() - targetPixelsBefore);
  const auto idle = [](const auto& entry) { return entry.second.idleFrames > kIdleFramesKept; };
  if (drew) {
    std::erase_if(targets, [&](const auto& entry) { return !entry.second.ahead && idle(entry); });
    std::erase_if(kept, idle);
    return;
  }
  // What this frame asked for stays asked for; the rest did not miss it.
  for (auto& [key, pooled] : targets)
    pooled.idleFrames -= pooled.idleFrames > 0;
  for (auto& [key, each] : kept)
    each.idleFrames -= each.idleFrames > 0;
}

void Device::LetGoOfScene() {
  if (!current) return;
  std::erase_if(current->targets, [](const auto& entry) {
    const PooledTarget& pooled = entry.second;
    const bool forThisScene = pooled.ahead && pooled.madeAt == current->framesBegun;
    return std::get<0>(entry.first) != Scratch::Screen && !forThisScene;
  });
  current->kept.clear();
  current->unsmoothed = {};
  current->heldBackdrop = {};
  std::erase_if(current->programs, [](const auto& entry) {
    return current->scenesGone - entry.second.lastScene >= kScenesProgramsKept;
  });
  ++current->scenesGone;
  Handle::DeleteDiscarded();
}

const Program& Device::UseProgram(const ShaderSource& source,
                                  std::initializer_list<ShaderOption> options,
                                  std::string_view surface) {
  uint64_t variant = 0;
  for (const ShaderOption& option : options)
    variant = variant << 4 | option.value;
  const std::tuple key(&source, variant, surface.empty() ? nullptr : surface.data());
  auto [made, fresh] = programs.try_emplace(key, source, options, surface);
  if (fresh) {
    ++programsMade;
    std::string name = "program";
    for (const ShaderOption& option : options)
      name += fmt::format(" {}={}", option.name, option.value);
    if (!surface.empty()) name += fmt::format(" {}", surface.substr(0, 24));
    GameThread::Count(GameThread::Cost::ProgramBuild, name);
  }
  made->second.lastScene = scenesGone;
  const Program& program = made->second.program;
  program.Use();
  return program;
}

const Target& Device::GetTarget(Scratch use, PixelRect size, int level) {
  const std::tuple key(use, size.width, size.height, level);
  auto found = targets.find(key);
  if (found == targets.end()) {
    Target::Kind kind = Target::Kind::Color;
    if (use == Scratch::Screen) kind = Target::Kind::ColorAndDepth;
    if (use == Scratch::Mask) kind = Target::Kind::Coverage;
    found = targets.emplace(key, Target(size.width, size.height, kind)).first;
  }
  found->second.idleFrames = 0;
  return found->second.target;
}

void Device::MakeTargetAhead(Scratch use, PixelRect size, int level) {
  if (HasTarget(use, size, level)) return;
  GetTarget(use, size, level);
  PooledTarget& made = targets.at({use, size.width, size.height, level});
  made.ahead = true;
  made.madeAt = framesBegun;
}

const Target* Device::Keep(uint64_t content, PixelRect size, bool& fresh, bool lasting) {
  Kept& entry = kept[{content, size.width, size.height}];
  fresh = (lasting || entry.idleFrames > 0) && !entry.target;
  if (fresh) entry.target.emplace(size.width, size.height, Target::Kind::Color);
  entry.idleFrames = 0;
  return entry.target ? &*entry.target : nullptr;
}

const Target* Device::KeptFor(uint64_t content, PixelRect size) {
  const auto entry = kept.find({content, size.width, size.height});
  if (entry == kept.end() || !entry->second.target) return nullptr;
  entry->second.idleFrames = 0;
  return &*entry->second.target;
}

bool Device::WillKeep(uint64_t content, PixelRect size, bool lasting) const {
  const auto entry = kept.find({content, size.width, size.height});
  if (entry == kept.end()) return lasting;
  return entry->second.target || lasting || entry->second.idleFrames > 0;
}

bool Device::ChangesOften(const Texture& picture) {
  return TextureStore::ChangesOften(picture, framesBegun, kFramesStill);
}

void Device::SetState(Blend blend, Depth depth) {
  SetEnabled(GL_BLEND, blend == Blend::Over);
  SetEnabled(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthMask(depth == Depth::TestAndWrite);
  glDisable(GL_CULL_FACE);
}

void Device::DrawIndexed(int firstIndex, int indexCount, int instanceCount) {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), instanceCount);
  ++stats.drawCalls;
  const int triangles = indexCount / 3 * instanceCount;
  stats.triangles += triangles;
  // Counted from the last read back, which has GL draw all that it was given: a view's picture that
  // is read back is shaded in one go, not in two that each pay for waking the other threads.
  const int before = unflushedTriangles;
  unflushedTriangles += triangles;
  if (before / kTrianglesPerFlush != unflushedTriangles / kTrianglesPerFlush) glFlush();
}

void Device::Cover() {
  glBindVertexArray(emptyArray.Id());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++stats.drawCalls;
}

}  // namespace brinko::gl

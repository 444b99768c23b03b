#include "platform/render/frame.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/passes.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::Frame {
namespace {

const gl::Target& DrawAll() {
  gl::Device& device = gl::Device::Get();
  device.BeginFrame();
  const gl::Target& screen = gl::ScreenTarget(device);
  screen.Bind(screen.Area());
  gl::ClearColor(kBlack);
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT);
  for (const Ref<Camera>& camera : Camera::All())
    gl::DrawCamera(device, *camera);
  gl::DrawOverlay(device);
  return screen;
}

}  // namespace

void Draw() {
  DrawAll();
  glFinish();
}

void DrawToWindow(PixelRect area) {
  const gl::Target& screen = DrawAll();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
  glDisable(GL_SCISSOR_TEST);
  gl::ClearColor(kBlack);
  glBlitFramebuffer(0, 0, screen.Area().width, screen.Area().height, area.x, area.y,
                    area.x + area.width, area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
}

Asset<Texture> Grab() {
  return DrawAll().Read();
}

Asset<Texture> ReadBack(const Texture& target) {
  gl::Device::Get();
  return gl::TextureStore::TargetOf(target).Read();
}

Stats LastStats() {
  return gl::Device::Get().stats;
}

void ReleaseContext() {
  gl::Device::Release();
}

}  // namespace brinko::Frame

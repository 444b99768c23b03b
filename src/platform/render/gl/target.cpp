#include "platform/render/gl/target.h"

#include <GLES3/gl3.h>

namespace brinko::gl {
namespace {

/// GL_BGRA_EXT, of the extension below.
constexpr GLenum kBgra = 0x80E1;

bool HasBgra() {
  static const bool has = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") !=
                             std::string_view::npos;
  }();
  return has;
}

}  // namespace

Target::Target(int width, int height, Kind kind)
    : area{0, 0, width, height},
      color(Handle::Kind::Texture),
      framebuffer(Handle::Kind::Framebuffer) {
  // A target may be made in the middle of a pass, when a list first shows a render texture.
  GLint boundFramebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundFramebuffer);

  glBindTexture(GL_TEXTURE_2D, color.Id());
  if (kind == Kind::Coverage) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, width, height);
  } else if (HasBgra()) {
    // Software GL fills plain shapes several times faster in this order of the channels.
    glTexImage2D(GL_TEXTURE_2D, 0, kBgra, width, height, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
  if (kind == Kind::ColorAndDepth) {
    depth = Handle(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    // The stencil marks the pixels that the smoothing of edges works on.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depth.Id());
    colorOnly = Handle(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnly.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  }
  glDisable(GL_SCISSOR_TEST);
  ClearColor(kClear);
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer);
}

namespace {

const Target* bound = nullptr;
const Target* clipped = nullptr;
PixelRect clip;

}  // namespace

void KeepDrawingWithin(const Target* target, PixelRect area) {
  clipped = target;
  clip = area;
}

Unclipped::Unclipped() : target(std::exchange(clipped, nullptr)) {}

Unclipped::~Unclipped() {
  clipped = target;
}

void Target::Bind(PixelRect viewport, bool withDepth) const {
  bound = this;
  glBindFramebuffer(GL_FRAMEBUFFER, !withDepth && colorOnly ? colorOnly.Id() : framebuffer.Id());
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  SetScissor(viewport);
}

void Target::CopyTo(const Target& other, PixelRect part, PixelRect to) const {
  other.Bind(other.area);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  // The scissor stays only where the copy must keep within a part of the target.
  if (clipped != &other) glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, to.x, to.y,
                    to.x + part.width, to.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
}

Asset<Texture> Target::Read() const {
  auto picture = MakeAsset<Texture>(area.width, area.height);
  const auto pixels = picture->EditPixels();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  StraightenAlpha(pixels);
  return picture;
}

std::vector<Pixel> Target::ReadPremultiplied() const {
  std::vector<Pixel> pixels(static_cast<size_t>(area.width) * area.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void Target::ReadPremultiplied(PixelRect part, std::vector<Pixel>& pixels) const {
  pixels.resize(static_cast<size_t>(part.width) * part.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Target::Write(PixelRect part, const Pixel* first, int rowLength) const {
  glBindTexture(GL_TEXTURE_2D, color.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (!HasBgra()) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return;
  }
  // The texture holds its channels in the other order, which it is given in.
  static std::vector<Pixel> swapped;
  swapped.resize(static_cast<size_t>(part.width) * part.height);
  Pixel* out = swapped.data();
  for (int row = 0; row < part.height; ++row) {
    for (const Pixel pixel : std::span(first + static_cast<ptrdiff_t>(row) * rowLength, part.width))
      *out++ = {pixel.b, pixel.g, pixel.r, pixel.a};
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, kBgra,
                  GL_UNSIGNED_BYTE, swapped.data());
}

bool MayDrawWithin(const Target& target, PixelRect box) {
  return clipped != &target || !box.Intersection(clip).IsEmpty();
}

PixelRect DrawingWithin(const Target& target) {
  return clipped == &target ? clip.Intersection(target.Area()) : target.Area();
}

void SetScissor(PixelRect area) {
  if (clipped && bound == clipped) area = area.Intersection(clip);
  glScissor(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(true);
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace brinko::gl

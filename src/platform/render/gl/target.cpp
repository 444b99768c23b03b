#include "platform/render/gl/target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "platform/render/gl/device.h"

namespace brinko::gl {
namespace {

/// GL_BGRA_EXT, of the extension below.
constexpr GLenum kBgra = 0x80E1;

/// Only the thread of the GL context makes them.
int targetsMade = 0;
int64_t targetPixelsMade = 0;

/// Whether pixels can be read in the order in which the screen's target holds them.
bool ReadsBgra() {
  static const bool reads = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions &&
           std::string_view(extensions).find("GL_EXT_read_format_bgra") != std::string_view::npos;
  }();
  return reads;
}

/// Of `count` pixels, red and blue swapped, four at a time in the compiler's own vector type.
void Swapped(const Pixel* from, Pixel* to, int count) {
  using FourWords = uint32_t __attribute__((ext_vector_type(4)));
  int at = 0;
  for (; at + 4 <= count; at += 4) {
    FourWords words;
    std::memcpy(&words, from + at, sizeof words);
    words = (words & 0xff00ff00u) | (words >> 16 & 0xffu) | (words & 0xffu) << 16;
    std::memcpy(to + at, &words, sizeof words);
  }
  for (; at < count; ++at)
    to[at] = {from[at].b, from[at].g, from[at].r, from[at].a};
}

bool HasBgra() {
  static const bool has = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") !=
                             std::string_view::npos;
  }();
  return has;
}

/// Reads `part` of the bound read framebuffer as red, green, blue and alpha. A target that holds
/// its channels in the other order is read in that order and swapped here, which software GL
/// does several times slower itself.
void ReadRgba(PixelRect part, Pixel* into) {
  if (Device* device = Device::IfMade()) device->ReadingBack();
  if (!HasBgra() || !ReadsBgra()) {
    glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, into);
    return;
  }
  glReadPixels(part.x, part.y, part.width, part.height, kBgra, GL_UNSIGNED_BYTE, into);
  Swapped(into, into, part.width * part.height);
}

}  // namespace

int Target::Made() {
  return targetsMade;
}

int64_t Target::PixelsMade() {
  return targetPixelsMade;
}

Target::Target(int width, int height, Kind kind)
    : area{0, 0, width, height},
      color(Handle::Kind::Texture),
      framebuffer(Handle::Kind::Framebuffer) {
  ++targetsMade;
  targetPixelsMade += static_cast<int64_t>(width) * height;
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

DrawingOnlyWithin::DrawingOnlyWithin(const Target& within, PixelRect part)
    : target(clipped), area(clip) {
  clip = clipped == &within ? part.Intersection(clip) : part;
  clipped = &within;
}

DrawingOnlyWithin::~DrawingOnlyWithin() {
  clipped = target;
  clip = area;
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
  // Where the copy must keep within a part of the target, it is cut to that part here: software GL
  // copies a scissored blit pixel by pixel through a program, and an unscissored one row by row.
  if (clipped == &other) {
    const PixelRect kept = PixelRect{to.x, to.y, part.width, part.height}.Intersection(clip);
    if (kept.IsEmpty()) return;
    part = {part.x + kept.x - to.x, part.y + kept.y - to.y, kept.width, kept.height};
    to = kept;
  }
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, to.x, to.y,
                    to.x + part.width, to.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
}

Asset<Texture> Target::Read() const {
  auto picture = MakeAsset<Texture>(area.width, area.height);
  const auto pixels = picture->EditPixels();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  ReadRgba({0, 0, area.width, area.height}, pixels.data());
  StraightenAlpha(pixels);
  return picture;
}

std::vector<Pixel> Target::ReadPremultiplied() const {
  std::vector<Pixel> pixels(static_cast<size_t>(area.width) * area.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  ReadRgba({0, 0, area.width, area.height}, pixels.data());
  return pixels;
}

void Target::ReadPremultiplied(PixelRect part, std::vector<Pixel>& pixels) const {
  pixels.resize(static_cast<size_t>(part.width) * part.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  ReadRgba(part, pixels.data());
}

void Target::ReadRows(PixelRect part, uint8_t* bottom, ptrdiff_t step) const {
  if (part.IsEmpty()) return;
  if (Device* device = Device::IfMade()) device->ReadingBack();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  ReadBound(part, bottom, step);
}

void Target::ReadRows(std::span<const PixelRect> parts, uint8_t* origin, ptrdiff_t step) const {
  if (std::ranges::all_of(parts, &PixelRect::IsEmpty)) return;
  if (Device* device = Device::IfMade()) device->ReadingBack();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (const PixelRect part : parts) {
    if (!part.IsEmpty()) ReadBound(part, origin + part.y * step + ptrdiff_t{part.x} * 4, step);
  }
}

void Target::ReadBound(PixelRect part, uint8_t* bottom, ptrdiff_t step) {
  const bool bgra = HasBgra() && ReadsBgra();
  const size_t rowBytes = static_cast<size_t>(part.width) * sizeof(Pixel);
  if (bgra && step == static_cast<ptrdiff_t>(rowBytes)) {
    glReadPixels(part.x, part.y, part.width, part.height, kBgra, GL_UNSIGNED_BYTE, bottom);
    return;
  }
  // A few rows at a time, rather than a whole screen's memory for a frame that changed all of it.
  constexpr int kRowsAtOnce = 64;
  static std::vector<Pixel> rows;
  rows.resize(static_cast<size_t>(part.width) * std::min(part.height, kRowsAtOnce));
  for (int first = 0; first < part.height; first += kRowsAtOnce) {
    const int height = std::min(kRowsAtOnce, part.height - first);
    glReadPixels(part.x, part.y + first, part.width, height, bgra ? kBgra : GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    for (int row = 0; row < height; ++row) {
      uint8_t* to = bottom + (first + row) * step;
      const Pixel* from = rows.data() + static_cast<ptrdiff_t>(row) * part.width;
      if (bgra) {
        std::memcpy(to, from, rowBytes);
        continue;
      }
      for (int x = 0; x < part.width; ++x, to += 4) {
        to[0] = from[x].b;
        to[1] = from[x].g;
        to[2] = from[x].r;
        to[3] = from[x].a;
      }
    }
  }
}

void Target::WriteRows(PixelRect part, const uint8_t* bottom, ptrdiff_t step) const {
  if (part.IsEmpty()) return;
  glBindTexture(GL_TEXTURE_2D, color.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const size_t rowBytes = static_cast<size_t>(part.width) * sizeof(Pixel);
  if (HasBgra() && step > 0 && step % sizeof(Pixel) == 0) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(step / sizeof(Pixel)));
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, kBgra,
                    GL_UNSIGNED_BYTE, bottom);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return;
  }
  static std::vector<uint8_t> rows;
  rows.resize(rowBytes * part.height);
  for (int row = 0; row < part.height; ++row) {
    const uint8_t* from = bottom + row * step;
    uint8_t* to = rows.data() + rowBytes * row;
    if (HasBgra()) {
      std::memcpy(to, from, rowBytes);
      continue;
    }
    for (int x = 0; x < part.width; ++x, to += 4, from += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = from[3];
    }
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height,
                  HasBgra() ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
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
  // Grown only, as the parts written differ from frame to frame: growing clears what it adds.
  static std::vector<Pixel> swapped;
  swapped.resize(std::max(swapped.size(), static_cast<size_t>(part.width) * part.height));
  for (int row = 0; row < part.height; ++row) {
    Swapped(first + static_cast<ptrdiff_t>(row) * rowLength,
            swapped.data() + static_cast<ptrdiff_t>(row) * part.width, part.width);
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

#include "platform/render/gl/texture_store.h"

#include <GLES3/gl3.h>

namespace brinko::gl {
namespace {

std::vector<Pixel> Premultiplied(const Texture& texture, PixelRect area) {
  std::vector<Pixel> result(static_cast<size_t>(area.width) * area.height);
  Pixel* out = result.data();
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (Pixel pixel : texture.Pixels().subspan(area.x + y * texture.Width(), area.width)) {
      const auto scaled = [&](uint8_t value) -> uint8_t { return (value * pixel.a + 255) >> 8; };
      *out++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
  }
  return result;
}

void Send(PixelRect area, GLenum format, int rowLength, const void* first) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format,
                  GL_UNSIGNED_BYTE, first);
}

uint64_t uploads = 0;

void Allocate(const Texture& texture, Alpha alpha) {
  const bool coverage = texture.GetFormat() == Texture::Format::Alpha;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (!coverage) return;
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, alpha == Alpha::Premultiplied ? GL_RED : GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

TextureStore& TextureStore::Of(const Texture& texture) {
  if (!texture.store) texture.store = std::make_shared<TextureStore>();
  return *texture.store;
}

const Target& TextureStore::TargetOf(const Texture& texture) {
  TextureStore& store = Of(texture);
  if (!store.target || !*store.target) {
    store.target.emplace(texture.Width(), texture.Height(), Target::Kind::ColorAndDepth);
    store.held.clear();
  }
  return *store.target;
}

const std::string& TextureStore::Holds(const Texture& texture) {
  TextureStore& store = Of(texture);
  if (!store.target || !*store.target) store.held.clear();
  return store.held;
}

void TextureStore::Drawn(const Texture& texture, std::string key) {
  Of(texture).held = std::move(key);
  texture.stamp = NewStamp();
}

uint64_t TextureStore::Content(const Texture& texture, Alpha alpha) {
  if (texture.GetFormat() == Texture::Format::RenderTarget || !texture.store) return 0;
  return texture.store->copies[static_cast<int>(alpha)].content;
}

void TextureStore::Bind(const Texture& texture, int unit, Alpha alpha, bool forceRepeat) {
  glActiveTexture(GL_TEXTURE0 + unit);
  bool mipmapped = false;
  if (texture.GetFormat() == Texture::Format::RenderTarget) {
    glBindTexture(GL_TEXTURE_2D, TargetOf(texture).ColorTexture());
  } else {
    auto& copies = Of(texture).copies;
    for (Copy& copy : copies)
      copy.stale = copy.stale.Union(texture.changed);
    texture.changed = {};
    Refresh(texture, copies[static_cast<int>(alpha)], alpha);
    mipmapped = texture.mipmaps;
  }

  const bool smooth = texture.filter == Texture::Filter::Smooth;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap =
      forceRepeat || texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // The nearest level alone is sharper than a blend of two, and half the work in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  smooth && mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glActiveTexture(GL_TEXTURE0);
}

void TextureStore::Refresh(const Texture& texture, Copy& copy, Alpha alpha) {
  const bool fresh = !copy.handle;
  if (fresh) copy = {Handle(Handle::Kind::Texture), texture.Area()};
  glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
  if (fresh) Allocate(texture, alpha);

  if (const PixelRect area = std::exchange(copy.stale, {}); !area.IsEmpty()) {
    const int first = area.x + area.y * texture.Width();
    if (texture.GetFormat() == Texture::Format::Alpha) {
      Send(area, GL_RED, texture.Width(), &texture.Coverage()[first]);
    } else if (alpha == Alpha::Straight) {
      Send(area, GL_RGBA, texture.Width(), &texture.Pixels()[first]);
    } else {
      Send(area, GL_RGBA, area.width, Premultiplied(texture, area).data());
    }
    copy.hasMipmaps = false;
    copy.content = ++uploads;
  }
  if (texture.mipmaps && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace brinko::gl

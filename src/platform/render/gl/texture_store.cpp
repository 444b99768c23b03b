#include "platform/render/gl/texture_store.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>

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

/// Where one pixel of a smaller level samples the larger one along an axis: the first of two
/// neighbours, and the weight of the second in 256ths.
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;
};

std::vector<Tap> Taps(int size, int halfSize) {
  std::vector<Tap> taps(halfSize);
  for (int at = 0; at < halfSize; ++at) {
    const float source = (at + 0.5f) * size / halfSize - 0.5f;
    const int first = static_cast<int>(std::floor(source));
    taps[at] = {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1),
                static_cast<int>(std::lround((source - first) * 256))};
  }
  return taps;
}

/// The next level of a mipmap, half the size, filtered bilinearly across each row and then down
/// the columns, as software GL makes it on the GPU, to the same byte.
std::vector<uint8_t> Halved(std::span<const uint8_t> level, int width, int height, int channels) {
  const int halfWidth = std::max(1, width / 2);
  const int halfHeight = std::max(1, height / 2);
  const auto across = Taps(width, halfWidth);
  const auto down = Taps(height, halfHeight);
  const auto mix = [](int one, int other, int weight) {
    return (one * (256 - weight) + other * weight + 128) >> 8;
  };
  std::vector<uint8_t> half(static_cast<size_t>(halfWidth) * halfHeight * channels);
  uint8_t* out = half.data();
  for (const Tap& row : down) {
    const uint8_t* low = &level[static_cast<size_t>(row.first) * width * channels];
    const uint8_t* high = &level[static_cast<size_t>(row.second) * width * channels];
    for (const Tap& column : across) {
      const int left = column.first * channels;
      const int right = column.second * channels;
      for (int channel = 0; channel < channels; ++channel) {
        const int bottom = mix(low[left + channel], low[right + channel], column.weight);
        const int top = mix(high[left + channel], high[right + channel], column.weight);
        *out++ = mix(bottom, top, row.weight);
      }
    }
  }
  return half;
}

/// Fills the smaller levels from the whole picture. Software GL makes them on the GPU by drawing
/// each level, which costs tens of milliseconds a picture in the frame that first shows it.
void SendSmallerLevels(const Texture& texture, Alpha alpha) {
  const bool coverage = texture.GetFormat() == Texture::Format::Alpha;
  const int channels = coverage ? 1 : 4;
  std::vector<uint8_t> level;
  if (coverage) {
    level.assign(texture.Coverage().begin(), texture.Coverage().end());
  } else {
    const std::vector<Pixel> pixels = alpha == Alpha::Straight
                                          ? std::vector<Pixel>(texture.Pixels().begin(),
                                                               texture.Pixels().end())
                                          : Premultiplied(texture, texture.Area());
    const auto bytes = std::as_bytes(std::span(pixels));
    level.resize(bytes.size());
    std::memcpy(level.data(), bytes.data(), bytes.size());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  int width = texture.Width();
  int height = texture.Height();
  for (int index = 1; width > 1 || height > 1; ++index) {
    level = Halved(level, width, height, channels);
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    glTexImage2D(GL_TEXTURE_2D, index, coverage ? GL_R8 : GL_RGBA8, width, height, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  }
}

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
  if (texture.mipmaps && !std::exchange(copy.hasMipmaps, true)) SendSmallerLevels(texture, alpha);
}

}  // namespace brinko::gl

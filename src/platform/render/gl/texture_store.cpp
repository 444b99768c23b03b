/*
 * Keeps the GPU copies of pictures and the targets of render textures, in a store that hangs on
 * the texture and is made on first use. Changes gather on the texture; `Current` hands them to the
 * copies of both alphas, and `Refresh` sends the stale rectangle of the one being bound, with all
 * its smaller levels if the picture is mipmapped. A new premultiplied copy may instead take levels
 * that a worker blended ahead. A render texture is followed by its stamp, the key of its view and
 * the part last changed, so `Drawn` must come before `ChangedWithin`.
 */
#include "platform/render/gl/texture_store.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>

#include "platform/base/game_thread.h"
#include "platform/base/work_queue.h"

namespace brinko::gl {
namespace {

/// Tells too whether every pixel is opaque, when `opaque` is given.
std::vector<Pixel> Premultiplied(std::span<const Pixel> pixels, int width, PixelRect area,
                                 bool* opaque = nullptr) {
  std::vector<Pixel> result(static_cast<size_t>(area.width) * area.height);
  Pixel* out = result.data();
  // Stays 255 only if no pixel has less, so an empty area counts as opaque.
  uint8_t least = 255;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (Pixel pixel : pixels.subspan(area.x + y * width, area.width)) {
      // Adding 255 before the shift leaves opaque pixels exactly as they were: 100 at alpha 255
      // gives 25755 >> 8 = 100. Alpha 0 gives 0, and 200 at alpha 128 gives 100. `Current` relies
      // on the first when it shares one copy between both alphas.
      const auto scaled = [&](uint8_t value) -> uint8_t { return (value * pixel.a + 255) >> 8; };
      *out++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
      least = std::min(least, pixel.a);
    }
  }
  if (opaque) *opaque = least == 255;
  return result;
}

// `first` points to the first pixel of `area`, not of the picture, and `rowLength` is the width in
// pixels of the rows it lies in, so that GL steps over what is beside the area. Alignment is 1
// because coverage rows have one byte per pixel and may have any width.
void Send(PixelRect area, GLenum format, int rowLength, const void* first) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format,
                  GL_UNSIGNED_BYTE, first);
}

// Counted up before it is used, so no upload has number 0, and no two textures share a number.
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
    // Maps the centre of a small pixel to the larger level, in units where whole numbers are pixel
    // centres. From 5 to 2, pixel 0 lands at 0.75 (pixels 0 and 1, weight 192) and pixel 1 at 3.25
    // (pixels 3 and 4, weight 64).
    const float source = (at + 0.5f) * size / halfSize - 0.5f;
    const int first = static_cast<int>(std::floor(source));
    // An axis of one pixel has no second neighbour: the clamp makes both taps pixel 0.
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
    // The weights add up to 256, and 128 rounds to the nearest: 10 and 13 mixed evenly give 3072
    // >> 8 = 12.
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
        // Each row is rounded to whole values before the two are mixed, so going down first and
        // then across could give other bytes.
        const int bottom = mix(low[left + channel], low[right + channel], column.weight);
        const int top = mix(high[left + channel], high[right + channel], column.weight);
        *out++ = mix(bottom, top, row.weight);
      }
    }
  }
  return half;
}

/// Every level below the first, made on the processor: software GL's own generation takes tens of
/// milliseconds for a large picture, in the frame that first shows it. With `fixed`, into levels
/// that were all made at once, which are written over.
template <typename Texel>
void SendLevels(std::span<const Texel> first, int width, int height, GLenum format,
                bool fixed = false) {
  const GLint inner = format == GL_RED ? GL_R8 : GL_RGBA8;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // `Send` may have left the picture's full width here, but the levels are packed without gaps.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  std::vector<uint8_t> level;
  auto above = std::span(reinterpret_cast<const uint8_t*>(first.data()), first.size_bytes());
  // Goes on until both sides are 1, and a side that gets there first stays: 5x3 gives 2x1, then
  // 1x1. `LevelCount` and `Blended` must halve in the same way, or fixed storage would not fit the
  // levels sent.
  for (int index = 1; width > 1 || height > 1; ++index) {
    // From the second round `above` views `level` itself. That works because `Halved` finishes a
    // new vector before the assignment replaces the old one.
    level = Halved(above, width, height, sizeof(Texel));
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    if (fixed) {
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, format, GL_UNSIGNED_BYTE,
                      level.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, index, inner, width, height, 0, format, GL_UNSIGNED_BYTE,
                   level.data());
    }
    above = level;
  }
}

/// How many levels a mipmapped picture of that size has, the first among them.
int LevelCount(int width, int height) {
  int count = 1;
  for (; width > 1 || height > 1; ++count) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  return count;
}

void Allocate(const Texture& texture, Alpha alpha) {
  const bool coverage = texture.GetFormat() == Texture::Format::Alpha;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (!coverage) return;
  // Only red is stored, so the swizzle makes the picture white with coverage as its alpha.
  // Coverage 128 reads as 128 in all four channels when premultiplied, and as 255, 255, 255, 128
  // when straight. This belongs to the texture object, so each alpha needs its own.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, alpha == Alpha::Premultiplied ? GL_RED : GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

bool TextureStore::UpToDate(const Texture& texture, Alpha alpha) {
  if (texture.GetFormat() == Texture::Format::RenderTarget || !texture.store) return false;
  // Even this question moves the texture's pending changes into the copies, through `Current`;
  // none are lost, as they stay stale there until sent.
  const Copy& copy = Current(texture, alpha);
  return copy.handle && copy.stale.IsEmpty() && (copy.hasMipmaps || !texture.mipmaps);
}

std::vector<Pixel> TextureStore::LevelOf(const Texture& texture, int level) {
  std::vector<Pixel> pixels =
      Premultiplied(texture.PixelsToSend(), texture.Width(), texture.Area());
  int width = texture.Width();
  int height = texture.Height();
  // Level 0 is the premultiplied picture itself. Past the last level the size stays 1x1 and the
  // pixel stays the same.
  for (int index = 0; index < level; ++index) {
    const auto bytes = Halved(
        std::span(reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel)),
        width, height, sizeof(Pixel));
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    pixels.resize(static_cast<size_t>(width) * height);
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
  }
  return pixels;
}

std::vector<std::vector<Pixel>> TextureStore::Blended(std::span<const Pixel> pixels, int width,
                                                      int height, bool levels, bool* opaque) {
  std::vector<std::vector<Pixel>> blended;
  blended.push_back(Premultiplied(pixels, width, {0, 0, width, height}, opaque));
  for (; levels && (width > 1 || height > 1);) {
    const std::vector<Pixel>& above = blended.back();
    const auto bytes = Halved(
        std::span(reinterpret_cast<const uint8_t*>(above.data()), above.size() * sizeof(Pixel)),
        width, height, sizeof(Pixel));
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    // `above` refers into `blended`, and adding to it may move its elements, so the bytes are made
    // before this and `above` is not used after it.
    std::vector<Pixel>& level = blended.emplace_back(static_cast<size_t>(width) * height);
    std::memcpy(level.data(), bytes.data(), bytes.size());
  }
  return blended;
}

TextureStore& TextureStore::Of(const Texture& texture) {
  if (!texture.store) texture.store = std::make_shared<TextureStore>();
  return *texture.store;
}

const Target& TextureStore::TargetOf(const Texture& texture) {
  TextureStore& store = Of(texture);
  if (!store.target || !*store.target) {
    store.target.emplace(texture.Width(), texture.Height(), Target::Kind::ColorAndDepth);
    // A new target starts transparent, so neither the old key nor the kept pictures describe it
    // any more.
    store.held.clear();
    if (store.kept) store.kept->Lose();
  }
  return *store.target;
}

void TextureStore::ForgetContent(const Texture& texture) {
  TextureStore& store = Of(texture);
  store.held.clear();
  store.kept.reset();
  store.change = {};
  // A new stamp, so that whoever remembers the old one sees the content as changed.
  texture.stamp = NewStamp();
}

const Target& TextureStore::WrittenTargetOf(const Texture& texture) {
  // Comes first, as it may make a new target and tell the kept pictures of the loss before they
  // write into it.
  const Target& target = TargetOf(texture);
  if (KeptPictures* kept = Of(texture).kept.get()) kept->WriteOut(target);
  return target;
}

const std::string& TextureStore::Holds(const Texture& texture) {
  TextureStore& store = Of(texture);
  // A key must not outlive the target it describes. Asking makes no target.
  if (!store.target || !*store.target) store.held.clear();
  return store.held;
}

void TextureStore::Drawn(const Texture& texture, std::string key) {
  Of(texture).held = std::move(key);
  texture.stamp = NewStamp();
}

void TextureStore::ChangedWithin(const Texture& texture, uint64_t before, PixelRect part) {
  // Takes the stamp as it is now for the end of the change, so it must follow `Drawn`. If the
  // stamp was 7 and `Drawn` made it 9, this records 7 to 9, and `ChangedSince` answers for 7 until
  // the next drawing.
  Of(texture).change = {before, texture.Stamp(), part};
}

std::optional<PixelRect> TextureStore::ChangedSince(const Texture& texture, uint64_t before) {
  const Change& change = Of(texture).change;
  if (change.before != before || change.after != texture.Stamp()) return std::nullopt;
  return change.part;
}

KeptPictures* TextureStore::KeptOf(const Texture& texture, bool make) {
  TextureStore& store = Of(texture);
  if (!store.kept && make) store.kept = std::make_unique<KeptPictures>();
  // The store owns the pictures, and `ForgetContent` destroys them: do not hold the pointer across
  // it.
  return store.kept.get();
}

bool TextureStore::ChangesOften(const Texture& texture, uint64_t frame, int frames) {
  TextureStore& store = Of(texture);
  if (store.stampSeen != texture.Stamp()) {
    // Zero means never asked: the first stamp is only noted, not taken for a change.
    if (store.stampSeen != 0) store.changedIn = frame;
    store.stampSeen = texture.Stamp();
  }
  // With `frames` 3, a change seen in frame 10 gives true in 10, 11 and 12, and false from 13.
  return store.changedIn && frame - *store.changedIn < static_cast<uint64_t>(frames);
}

uint64_t TextureStore::Content(const Texture& texture, Alpha alpha) {
  if (texture.GetFormat() == Texture::Format::RenderTarget || !texture.store) return 0;
  // Pending changes do not alter the number until they are sent. For an opaque picture, both
  // alphas may give the number of the one shared copy.
  return Current(texture, alpha).content;
}

void TextureStore::Bind(const Texture& texture, int unit, Alpha alpha, bool forceRepeat) {
  // Selected before any refresh, which binds and uploads on the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  bool mipmapped = false;
  if (texture.GetFormat() == Texture::Format::RenderTarget) {
    glBindTexture(GL_TEXTURE_2D, WrittenTargetOf(texture).ColorTexture());
  } else {
    Refresh(texture, Current(texture, alpha), alpha);
    mipmapped = texture.mipmaps;
  }

  const bool smooth = texture.filter == Texture::Filter::Smooth;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // Set at each binding, because these settings stay with the texture object and the last caller
  // may have forced repeat.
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

void TextureStore::Prepare(const Texture& texture, Alpha alpha) {
  if (texture.GetFormat() == Texture::Format::RenderTarget) return;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  Refresh(texture, Current(texture, alpha), alpha);
  glBindTexture(GL_TEXTURE_2D, bound);
}

TextureStore::Copy& TextureStore::Current(const Texture& texture, Alpha alpha) {
  auto& copies = Of(texture).copies;
  for (Copy& copy : copies)
    copy.stale = copy.stale.Union(texture.changed);
  texture.changed = {};
  Copy& wanted = copies[static_cast<int>(alpha)];
  // Premultiplying changes no opaque pixel, so an opaque picture needs one copy for both.
  Copy& premultiplied = copies[static_cast<int>(Alpha::Premultiplied)];
  // Shared only when nothing is left to send, so `Refresh` never writes straight pixels into the
  // premultiplied copy. Coverage pictures never set `opaque`, which keeps their two swizzles
  // apart.
  const bool shared = alpha == Alpha::Straight && !wanted.handle && premultiplied.handle &&
                      premultiplied.opaque && premultiplied.stale.IsEmpty() &&
                      (premultiplied.hasMipmaps || !texture.mipmaps);
  return shared ? premultiplied : wanted;
}

void TextureStore::Refresh(const Texture& texture, Copy& copy, Alpha alpha) {
  const bool fresh = !copy.handle;
  if (fresh) {
    // The whole picture starts out stale, so the first refresh sends all of it.
    copy = {Handle(Handle::Kind::Texture), texture.Area()};
    if (texture.GetFormat() != Texture::Format::RenderTarget)
      GameThread::Count(GameThread::Cost::FirstUpload, "picture " + texture.name);
  }
  glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
  // Tried before `Allocate`, since it gives the texture fixed storage of its own.
  if (fresh && alpha == Alpha::Premultiplied && SendBlendedAhead(texture, copy)) return;
  // Levels made at once cannot be added to: a picture that takes mipmaps after all is sent anew.
  if (copy.fixedLevels == 1 && texture.mipmaps &&
      LevelCount(texture.Width(), texture.Height()) > 1) {
    copy = {Handle(Handle::Kind::Texture), texture.Area()};
    glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
    Allocate(texture, alpha);
  } else if (fresh) {
    Allocate(texture, alpha);
  }

  const PixelRect area = std::exchange(copy.stale, {});
  // Levels are due after any change, and also when mipmaps were turned on later with no pixel
  // changed. They are always made from the whole picture.
  const bool levels = texture.mipmaps && (!area.IsEmpty() || !copy.hasMipmaps);
  if (area.IsEmpty() && !levels) return;
  // Index of the area's first pixel: in a picture 100 wide, an area at 3, 2 starts at 203.
  const int first = area.x + area.y * texture.Width();
  if (texture.GetFormat() == Texture::Format::Alpha) {
    if (!area.IsEmpty()) Send(area, GL_RED, texture.Width(), &texture.Coverage()[first]);
    if (levels) SendLevels(texture.Coverage(), texture.Width(), texture.Height(), GL_RED);
  } else if (alpha == Alpha::Straight) {
    if (!area.IsEmpty()) Send(area, GL_RGBA, texture.Width(), &texture.PixelsToSend()[first]);
    if (levels) {
      SendLevels(texture.PixelsToSend(), texture.Width(), texture.Height(), GL_RGBA,
                 copy.fixedLevels > 0);
    }
  } else if (levels) {
    // The levels are made from the whole picture, so it is premultiplied once for both.
    bool opaque = false;
    const std::vector<Pixel> whole =
        Premultiplied(texture.PixelsToSend(), texture.Width(), texture.Area(), &opaque);
    if (!area.IsEmpty()) Send(area, GL_RGBA, texture.Width(), &whole[first]);
    SendLevels(std::span<const Pixel>(whole), texture.Width(), texture.Height(), GL_RGBA,
               copy.fixedLevels > 0);
    copy.opaque = opaque;
  } else {
    bool opaque = false;
    // Here the pixels are packed to the area alone, so the row length is its width and no offset
    // is needed.
    Send(area, GL_RGBA, area.width,
         Premultiplied(texture.PixelsToSend(), texture.Width(), area, &opaque).data());
    // Only the whole picture tells.
    copy.opaque = opaque && area == texture.Area();
  }
  // Adding levels alone keeps the number, as the picture itself is the same.
  if (!area.IsEmpty()) copy.content = ++uploads;
  copy.hasMipmaps = texture.mipmaps;
  texture.LetGoOfPixels();
}

bool TextureStore::SendBlendedAhead(const Texture& texture, Copy& copy) {
  if (texture.GetFormat() != Texture::Format::Rgba) return false;
  // Takes what the worker made, with the pixels.
  texture.PixelsToSend();
  std::vector<std::vector<Pixel>> levels = std::exchange(texture.blendedAhead, {});
  const int count = texture.mipmaps ? LevelCount(texture.Width(), texture.Height()) : 1;
  // A worker may have blended without levels before mipmaps were asked for. What it made is then
  // dropped, and `Refresh` sends the picture the usual way.
  if (Count(levels) < count) return false;
  // One allocation for all the levels, which are then only copied in: software GL otherwise
  // allocates and copies again as each level comes.
  glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, texture.Width(), texture.Height());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  int width = texture.Width();
  int height = texture.Height();
  for (int index = 0; index < count; ++index) {
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    levels[static_cast<size_t>(index)].data());
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  copy.stale = {};
  copy.fixedLevels = count;
  copy.hasMipmaps = texture.mipmaps;
  copy.opaque = texture.blendedAheadOpaque;
  copy.content = ++uploads;
  texture.LetGoOfPixels();
  LetGoBeside(std::move(levels));
  return true;
}

}  // namespace brinko::gl

/*
 * Holds a picture in memory as colour pixels or as bare coverage, and decodes a PNG only once its
 * pixels are needed. Realize is the step that turns the kept file into pixels, taking the result
 * of DecodeAhead if there is one, and LetGoOfPixels goes back to the file. Pixels may also be
 * borrowed from another owner, and are copied on the first edit. The edits here pass through
 * Touch, which gives a new stamp and drops whatever was derived from the old content.
 */
#include "platform/render/texture.h"

#include <stb/stb_image_resize.h>

#include <atomic>

#include "platform/assets/asset_entry.h"
#include "platform/base/game_thread.h"
#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/base/work_queue.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/image_codec.h"

namespace brinko {
namespace {

/// Decodes on threads of their own, at most this many at once; the rest are decoded when used.
constexpr int kMostDecodingAhead = 8;
// Atomic, since it is raised by the caller and lowered on the thread that decodes.
std::atomic<int> decodingAhead = 0;

std::vector<Pixel> DecodeOfSize(std::string_view bytes, int width, int height) {
  auto picture = ImageCodec::Decode(bytes);
  // The texture's size was fixed before decoding, so a picture of another size counts as damaged,
  // which an empty result reports.
  if (!picture || picture->width != width || picture->height != height) return {};
  return std::move(picture->pixels);
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 128. The test for more than 0 also sends a NaN
    // to 0.
    return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void StraightenAlpha(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // A channel of 64 at alpha 128 becomes 127. The limit catches channels larger than their
    // alpha.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
  }
}

Texture::~Texture() {
  // The pictures that a scene lets go of all go in one frame, the one that closes it.
  if (pixels.capacity() * sizeof(Pixel) >= kOwnBlockBytes) LetGoBeside(std::move(pixels));
  if (coverage.capacity() >= kOwnBlockBytes) LetGoBeside(std::move(coverage));
}

Texture::Texture(int width, int height, Format format)
    : width(std::clamp(width, 1, kMaxSide)),
      height(std::clamp(height, 1, kMaxSide)),
      format(format) {
  // Width() and Height() give the clamped members, while the bare names here are the parameters.
  // Colour pixels are left for Realize to allocate.
  if (format == Format::Alpha) coverage.resize(static_cast<size_t>(Width()) * Height());
}

Texture::Texture(int width, int height, Color fill) : Texture(width, height) {
  Fill(fill);
}

Texture::Texture(int width, int height, std::vector<Pixel> source) : Texture(width, height) {
  if (Count(source) != Width() * Height()) ThrowOutOfRange(Count(source), Width() * Height());
  pixels = std::move(source);
}

Asset<Texture> Texture::Decode(std::string_view bytes, std::string name) {
  Asset<Texture> texture;
  if (const auto size = ImageCodec::ProbePng(bytes)) {
    texture = MakeAsset<Texture>(size->width, size->height);
    // Only the size has been read so far, so damage further on shows when the pixels are first
    // needed. Other formats are decoded at once.
    texture->encoded = bytes;
  } else if (GameThread::Count(GameThread::Cost::Decode, name);
             auto picture = ImageCodec::Decode(bytes)) {
    texture = MakeAsset<Texture>(picture->width, picture->height, std::move(picture->pixels));
  } else {
    LogFailure("The picture \"{}\" is damaged", name);
    return nullptr;
  }
  texture->name = std::move(name);
  texture->mipmaps = true;
  return texture;
}

Asset<Texture> Texture::Decode(const AssetEntry& entry) {
  if (entry.Kind() != AssetKind::Picture) return nullptr;
  try {
    return Decode(entry.Read(), entry.Name());
  } catch (const std::runtime_error& error) {
    LogFailure("The picture \"{}\" cannot be read: {}", entry.Path(), error.what());
    return nullptr;
  }
}

void Texture::Realize() const {
  if (format == Format::Alpha) return;
  if (!encoded.empty()) {
    // Counted only when the caller has to decode or wait, not when the work is already done.
    if (!decoding.valid() ||
        decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      GameThread::Count(GameThread::Cost::Decode, name);
    // Waits if the work is still going on, and leaves the future invalid, so a later DecodeAhead
    // can start anew.
    Decoded decoded =
        decoding.valid() ? decoding.get() : Decoded{DecodeOfSize(encoded, width, height)};
    if (!decoded.pixels.empty()) {
      pixels = std::move(decoded.pixels);
      blendedAhead = std::move(decoded.blended);
      blendedAheadOpaque = decoded.opaque;
      // The file is kept, so that LetGoOfPixels can drop the pixels and decode them again later.
      decodedFrom = std::move(encoded);
    } else {
      LogFailure("The picture \"{}\" is damaged", name);
    }
    // Cleared after a failure too, so a damaged file is tried and logged once.
    encoded.clear();
    onlyOnGpu = false;
  }
  // Allocates the pixels of a texture that never had any, or whose file was damaged; otherwise the
  // size is already right.
  pixels.resize(static_cast<size_t>(width) * height);
}

void Texture::LetGoOfPixels() const {
  // Pixels go only if the file they came from is still at hand and nobody has asked to read them
  // here.
  if (!onlyDrawn || decodedFrom.empty() || decoding.valid() || wantedHere) return;
  encoded = std::move(decodedFrom);
  decodedFrom.clear();
  // Swapping with an empty vector gives the memory back, which clearing would not.
  std::vector<Pixel>().swap(pixels);
  onlyOnGpu = true;
}

void Texture::Touch(PixelRect area) {
  // Changes add up into one area, cut to the texture.
  changed = changed.Union(area.Intersection(Area()));
  stamp = NewStamp();
  // They are its own now.
  decodedFrom.clear();
  if (!blendedAhead.empty()) LetGoBeside(std::exchange(blendedAhead, {}));
  onlyOnGpu = false;
}

Color Texture::GetPixel(int x, int y) const {
  const auto fit = [this](int at, int size) {
    // The second remainder handles negatives: -1 in a width of 4 gives 3. Without Repeat it
    // becomes 0.
    return wrap == Wrap::Repeat ? (at % size + size) % size : std::clamp(at, 0, size - 1);
  };
  const int index = fit(x, width) + fit(y, height) * width;
  if (format == Format::Alpha) return kWhite.WithAlpha(coverage[index] / 255.0f);
  return Pixels()[index].ToColor();
}

Color Texture::Sample(Vec2 uv) const {
  // Pixel centres lie at halves: u 0.5 in a width of 4 gives 1.5, an even mix of pixels 1 and 2.
  // Neighbours past the edge follow the wrap mode.
  const Vec2 at = uv * Size() - 0.5f;
  const int x = FloorToInt(at.x);
  const int y = FloorToInt(at.y);
  const auto row = [&](int v) { return Lerp(GetPixel(x, v), GetPixel(x + 1, v), at.x - x); };
  return Lerp(row(y), row(y + 1), at.y - y);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  if (format == Format::Alpha) {
    EditCoverage({x, y, 1, 1})[x + y * width] = Pixel::From(color).a;
  } else {
    EditPixels({x, y, 1, 1})[x + y * width] = Pixel::From(color);
  }
}

void Texture::Fill(Color color) {
  // For an Alpha texture there are no pixels to fill, but the call still marks the change. For the
  // other format the coverage is empty.
  std::ranges::fill(EditPixels(), Pixel::From(color));
  std::ranges::fill(coverage, Pixel::From(color).a);
}

std::span<const Pixel> Texture::Pixels() const {
  // Reading here keeps the pixels in memory from now on; PixelsToSend reads them without this
  // mark.
  wantedHere = true;
  return PixelsToSend();
}

std::span<const Pixel> Texture::PixelsToSend() const {
  if (!shown.empty()) return shown;
  Realize();
  return pixels;
}

std::span<Pixel> Texture::EditPixels(PixelRect area) {
  if (!shown.empty()) {
    // Copied before the owner is released, as the borrowed memory may go with it.
    pixels.assign(shown.begin(), shown.end());
    StopShowingPixels();
  }
  Realize();
  // After Realize, which may have just set the kept file and the blended copy that an edit makes
  // stale. Write to the span soon: later writes through it get no new stamp.
  Touch(area);
  return pixels;
}

void Texture::SetPixels(std::span<const Pixel> source) {
  if (Count(source) != width * height) ThrowOutOfRange(Count(source), width * height);
  // Written over whole, they need not be copied first.
  StopShowingPixels();
  const auto target = EditPixels();
  // A caller may hand back the span it got from EditPixels; then only the change needs marking.
  if (source.data() != target.data()) std::ranges::copy(source, target.begin());
}

void Texture::ShowPixelsOf(std::shared_ptr<const void> owner, std::span<const Pixel> source) {
  if (format == Format::Alpha || Count(source) != width * height)
    ThrowOutOfRange(Count(source), width * height);
  if (decoding.valid()) decoding.wait();
  // A finished decode must not replace the borrowed pixels later.
  decoding = {};
  encoded.clear();
  if (pixels.capacity() * sizeof(Pixel) >= kOwnBlockBytes) LetGoBeside(std::move(pixels));
  std::vector<Pixel>().swap(pixels);
  shown = source;
  // Holds the memory behind the span for as long as it is shown.
  shownOwner = std::move(owner);
  Touch(Area());
}

void Texture::StopShowingPixels() {
  shown = {};
  shownOwner.reset();
}

void Texture::SetEncoded(std::string file) {
  // What is being decoded reads the file that this replaces.
  if (decoding.valid()) decoding.wait();
  decoding = {};
  StopShowingPixels();
  // The new file must have the texture's present width and height, or decoding it fails as
  // damaged.
  encoded = std::move(file);
  Touch(Area());
}

void Texture::DecodeAhead(bool onlyToDraw, bool blended) const {
  if (!onlyToDraw) wantedHere = true;
  if (encoded.empty() || decoding.valid() || (onlyToDraw && onlyOnGpu)) return;
  // Raised first and then checked, so two callers cannot both take the last place. With eight
  // under way this one steps back, and Realize decodes later.
  if (decodingAhead.fetch_add(1) >= kMostDecodingAhead) {
    --decodingAhead;
    return;
  }
  // The file is copied: unlike a future of std::async, the queue's does not wait for its work when
  // the texture goes first.
  decoding = WorkQueue::Ahead().Submit(
      [bytes = encoded, width = width, height = height, blended, levels = mipmaps] {
        Decoded decoded{DecodeOfSize(bytes, width, height)};
        // The copy for drawing is prepared on the same thread, which spares the game's thread that
        // work.
        if (blended && !decoded.pixels.empty()) {
          decoded.blended =
              gl::TextureStore::Blended(decoded.pixels, width, height, levels, &decoded.opaque);
        }
        // The place is free once the work is done, even if nobody has fetched the result.
        --decodingAhead;
        return decoded;
      });
}

// Only looks and never waits or starts anything: a file for which no decode was begun stays not
// ready.
bool Texture::Ready(bool onlyToDraw) const {
  return encoded.empty() || (onlyToDraw && onlyOnGpu) ||
         (decoding.valid() &&
          decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

int Texture::ClearBorder() const {
  // The answer holds for one stamp, so any edit has it measured again. The early zeros below are
  // not kept, and a later call can still find the border.
  if (clearBorderOf == stamp) return clearBorder;
  // Its pixels are not decoded for this, nor for drawing on the game's thread.
  if (format != Format::Rgba || onlyOnGpu || !Ready()) return 0;
  const std::span<const Pixel> all = PixelsToSend();
  if (all.size() != static_cast<size_t>(width) * height) return 0;
  const auto clear = [&](int x, int y) { return all[x + static_cast<size_t>(y) * width].a == 0; };
  const auto rowClear = [&](int y) {
    for (int x = 0; x < width; ++x)
      if (!clear(x, y)) return false;
    return true;
  };
  const auto columnClear = [&](int x) {
    for (int y = 0; y < height; ++y)
      if (!clear(x, y)) return false;
    return true;
  };
  int border = 0;
  // A picture clear all through has its whole border clear, however far it is drawn.
  for (; border < kMostClearBorder; ++border) {
    // The rings have met in the middle: at width 4, rings 0 and 1 cover it all, so border 2 means
    // that everything is clear.
    if (2 * border >= width || 2 * border >= height) {
      border = kMostClearBorder;
      break;
    }
    if (!rowClear(border) || !rowClear(height - 1 - border) || !columnClear(border) ||
        !columnClear(width - 1 - border))
      break;
  }
  clearBorderOf = stamp;
  clearBorder = border;
  return border;
}

std::span<uint8_t> Texture::EditCoverage(PixelRect area) {
  Touch(area);
  return coverage;
}

// The result is in colour whatever the source, so Resized and the encoders use a full crop to
// convert an Alpha texture. An area wholly outside gives a single pixel, the least a texture can
// have.
Asset<Texture> Texture::Crop(PixelRect area) const {
  area = area.Intersection(Area());
  auto result = MakeAsset<Texture>(area.width, area.height);
  const auto target = result->EditPixels();
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      target[x + y * area.width] = Pixel::From(GetPixel(area.x + x, area.y + y));
    }
  }
  return result;
}

Asset<Texture> Texture::Resized(int newWidth, int newHeight) const {
  if (format == Format::Alpha) return Crop(Area())->Resized(newWidth, newHeight);
  auto result = MakeAsset<Texture>(newWidth, newHeight);
  // Averages colours in linear light, with the fourth channel as alpha; strides of 0 mean tightly
  // packed rows. The result's own size is passed, since the constructor may have clamped the one
  // asked for.
  stbir_resize_uint8_srgb(reinterpret_cast<const uint8_t*>(Pixels().data()), width, height, 0,
                          reinterpret_cast<uint8_t*>(result->EditPixels().data()), result->width,
                          result->height, 0, 4, 3, 0);
  return result;
}

std::string Texture::EncodePng() const {
  if (format == Format::Alpha) return Crop(Area())->EncodePng();
  return ImageCodec::EncodePng(width, height, Pixels());
}

std::string Texture::EncodeJpeg(int quality) const {
  if (format == Format::Alpha) return Crop(Area())->EncodeJpeg(quality);
  return ImageCodec::EncodeJpeg(width, height, Pixels(), quality);
}

}  // namespace brinko

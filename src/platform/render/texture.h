#pragma once

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/stamp.h"

namespace brinko {

class AssetEntry;
namespace gl {
class TextureStore;
}

/// A colour as four bytes, with straight alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color::Bytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

/// Whole pixels; (x, y) is the bottom left one.
/// Divides each colour by its alpha, for pixels read premultiplied.
void StraightenAlpha(std::span<Pixel> pixels);

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Here, to be put in line: the processor's painting asks them of each triangle and area.
  PixelRect Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
  }
  PixelRect Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
  }
  bool operator==(const PixelRect&) const = default;
};

/// A picture whose pixels live in memory, row 0 at the bottom. Changes show in the next frame that
/// is drawn, and only the changed area is sent to the GPU. Nothing here needs a GL context.
class Texture final {
 public:
  enum class Format {
    Rgba,
    /// One byte of coverage for each pixel, drawn as white: glyph atlases.
    Alpha,
    /// Drawn into by a camera (`Camera::target`). Its pixels are read with `ReadBack`.
    RenderTarget,
  };
  enum class Wrap { Clamp, Repeat };
  enum class Filter { Smooth, Nearest };

  static constexpr int kMaxSide = 8192;

  /// Transparent black. Sides are clamped to 1..kMaxSide.
  Texture(int width, int height, Format format = Format::Rgba);
  Texture(int width, int height, Color fill);
  /// Throws unless there are width * height pixels.
  Texture(int width, int height, std::vector<Pixel> pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  /// Pixels of a megabyte or so go back to the system beside the game.
  ~Texture();

  /// From a PNG or JPEG file's bytes, with mipmaps. A PNG is checked now and decoded on first use.
  /// Damaged input logs a failure and gives an absent asset.
  static Asset<Texture> Decode(std::string_view bytes, std::string name = {});
  static Asset<Texture> Decode(const AssetEntry& entry);

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  PixelRect Area() const { return {0, 0, width, height}; }
  Format GetFormat() const { return format; }

  /// Outside the picture, gives the nearest pixel (or wraps, when `wrap` repeats).
  Color GetPixel(int x, int y) const;
  /// Bilinear; (0, 0) is the bottom left corner and (1, 1) the top right one.
  Color Sample(Vec2 uv) const;
  /// Outside the picture, does nothing.
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

  /// Pixel (x, y) is at x + y * width. Empty for the Alpha format.
  std::span<const Pixel> Pixels() const;
  /// All the pixels, for writing within `area` before the next frame is drawn.
  std::span<Pixel> EditPixels(PixelRect area);
  std::span<Pixel> EditPixels() { return EditPixels(Area()); }
  /// Throws unless there are width * height pixels.
  void SetPixels(std::span<const Pixel> source);
  /// The same, but without a copy of its own: `pixels` are held by `owner`, which keeps them as
  /// they are for as long as it lives, as a camera's frame does. They are copied only when edited.
  /// Throws unless there are width * height pixels.
  void ShowPixelsOf(std::shared_ptr<const void> owner, std::span<const Pixel> pixels);
  /// Takes the pixels of a PNG or JPEG file of the same size, decoding it only if they are used.
  /// A damaged one then logs a failure and changes nothing.
  void SetEncoded(std::string file);
  /// Starts decoding such a file on another thread, for a frame that is about to show it; its first
  /// use then waits only for what is left. Does nothing if there is nothing to decode, nor, when it
  /// is only to be drawn, once the GPU holds its pixels. With `blended`, for a picture that is to
  /// be sent as it is blended over what lies behind it, that thread makes the GPU's copy too, with
  /// its levels where it has mipmaps: sending it then only hands them over.
  void DecodeAhead(bool onlyToDraw = false, bool blended = false) const;
  /// Whether its pixels are there, or decoded ahead, so that using them would not wait.
  bool Ready(bool onlyToDraw = false) const;

  /// How many rows and columns at each of its edges are clear through, up to `kMostClearBorder`;
  /// 0 for one whose pixels are not at hand, of the Alpha format or drawn into by a camera.
  int ClearBorder() const;
  static constexpr int kMostClearBorder = 16;

  /// The same for the Alpha format; empty for the others.
  std::span<const uint8_t> Coverage() const { return coverage; }
  std::span<uint8_t> EditCoverage(PixelRect area);

  /// The part of `area` that lies within the picture, as a new picture.
  Asset<Texture> Crop(PixelRect area) const;
  Asset<Texture> Resized(int newWidth, int newHeight) const;

  /// New at each change of its pixels, and unlike that of any other texture. A render texture
  /// takes a new one each time a camera draws into it.
  uint64_t Stamp() const { return stamp; }

  /// The bytes of a file.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 90) const;

  std::string name;
  Wrap wrap = Wrap::Clamp;
  Filter filter = Filter::Smooth;
  /// Keeps a picture smooth when it is drawn small. Leave it off for one that changes often.
  bool mipmaps = false;
  /// For a large picture decoded from a file that is only drawn, as a backdrop is: once the GPU
  /// holds its pixels they go, and they are decoded again if they are wanted after all.
  bool onlyDrawn = false;

 private:
  friend class gl::TextureStore;

  void Touch(PixelRect area);
  /// Gives `pixels` their size and content on first use.
  void Realize() const;
  void StopShowingPixels();
  /// For the GPU's copy, which does not count as wanting them here.
  std::span<const Pixel> PixelsToSend() const;
  /// Once the GPU's copy holds them, the pixels of one that is `onlyDrawn`, while they are still
  /// those of its file and nothing but drawing wanted them.
  void LetGoOfPixels() const;

  int width = 1;
  int height = 1;
  Format format = Format::Rgba;
  mutable std::string encoded;
  struct Decoded {
    std::vector<Pixel> pixels;
    /// The GPU's blended copy of them, level after level, where it was asked for.
    std::vector<std::vector<Pixel>> blended;
    bool opaque = false;
  };
  /// Of `encoded`, which stays as it is until this is taken. Empty when the file is damaged.
  mutable std::future<Decoded> decoding;
  /// The GPU's blended copy of the pixels as they were decoded ahead, until it is sent or they
  /// change; whether no pixel of them is see-through.
  mutable std::vector<std::vector<Pixel>> blendedAhead;
  mutable bool blendedAheadOpaque = false;
  mutable std::vector<Pixel> pixels;
  /// Pixels of another's, in place of `pixels` while they are not empty, and who holds them.
  std::span<const Pixel> shown;
  std::shared_ptr<const void> shownOwner;
  /// The file that `pixels` were decoded from, while they are as it has them.
  mutable std::string decodedFrom;
  /// Its pixels went, as the GPU's copy holds them: drawing it waits for nothing.
  mutable bool onlyOnGpu = false;
  /// Its pixels were wanted for more than drawing, as a drawing game or a touch wants them: they
  /// stay.
  mutable bool wantedHere = false;
  std::vector<uint8_t> coverage;
  mutable PixelRect changed;
  mutable uint64_t stamp = NewStamp();
  /// `ClearBorder`, as it was worked out for the pixels of this stamp; none yet at 0.
  mutable uint64_t clearBorderOf = 0;
  mutable int clearBorder = 0;
  mutable std::shared_ptr<gl::TextureStore> store;
};

/// A texture for a camera to draw into. It is transparent until then.
inline Asset<Texture> MakeRenderTexture(int width, int height) {
  return MakeAsset<Texture>(width, height, Texture::Format::RenderTarget);
}

}  // namespace brinko

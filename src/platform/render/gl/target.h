#pragma once

#include <span>
#include <vector>

#include "platform/render/gl/handle.h"
#include "platform/render/texture.h"

namespace brinko::gl {

/// Somewhere to draw. Its colours are premultiplied by alpha, and it starts transparent.
class Target final {
 public:
  enum class Kind { ColorAndDepth, Color, Coverage };

  Target(int width, int height, Kind kind);
  /// Of that area, holding nothing: for work that only finds where things fall within it.
  explicit Target(PixelRect area) : area(area) {}
  /// How many have been made so far.
  static int Made();
  /// The pixels of those made, all together.
  static int64_t PixelsMade();

  explicit operator bool() const { return static_cast<bool>(framebuffer); }
  PixelRect Area() const { return area; }
  unsigned Framebuffer() const { return framebuffer.Id(); }
  unsigned ColorTexture() const { return color.Id(); }

  /// Directs drawing to `viewport` of it; without its depth, what draws none takes a software
  /// renderer's faster paths.
  void Bind(PixelRect viewport, bool withDepth = true) const;
  /// Copies `part` to the same place of `other`, or to `to`, a place of the same size.
  void CopyTo(const Target& other, PixelRect part) const { CopyTo(other, part, part); }
  void CopyTo(const Target& other, PixelRect part, PixelRect to) const;
  /// With straight alpha.
  Asset<Texture> Read() const;
  /// As they are stored: premultiplied, in the order of `Texture::Pixels`.
  std::vector<Pixel> ReadPremultiplied() const;
  /// Of `part`, into the room that `pixels` already has, or more.
  void ReadPremultiplied(PixelRect part, std::vector<Pixel>& pixels) const;
  /// Of `part`, in the order blue, green, red, alpha: its bottom row at `bottom`, and each row
  /// `step` bytes after the one below it, which may be a negative step.
  void ReadRows(PixelRect part, uint8_t* bottom, ptrdiff_t step) const;
  /// Each of `parts` so, to its own place of rows that begin at `origin`, where pixel 0 of row 0
  /// lies. One read-back: GL finishes what it was given before the first part is read, and the
  /// others wait for nothing.
  void ReadRows(std::span<const PixelRect> parts, uint8_t* origin, ptrdiff_t step) const;
  /// Puts such rows into `part`. Not a colour target of a kind without colour.
  void WriteRows(PixelRect part, const uint8_t* bottom, ptrdiff_t step) const;
  /// Puts premultiplied pixels, as `ReadPremultiplied` gives them, into `part`: rows of `rowLength`
  /// pixels from `first`. Not a colour target of a kind without colour.
  void Write(PixelRect part, const Pixel* first, int rowLength) const;

 private:
  /// Of `part` of the framebuffer bound for reading, as `ReadRows` gives it.
  static void ReadBound(PixelRect part, uint8_t* bottom, ptrdiff_t step);

  PixelRect area;
  Handle color;
  Handle depth;
  Handle framebuffer;
  /// Of a target with depth: its colour alone.
  Handle colorOnly;
};

/// Until called again, all that is drawn into `target`, copies too, stays within `area`: so a
/// frame paints only the part of the screen that changed. Null lets it paint anywhere again.
void KeepDrawingWithin(const Target* target, PixelRect area);
/// While it lives, what `KeepDrawingWithin` allows is lifted: for work that paints over a whole
/// target and then puts it back as it was.
class Unclipped final {
 public:
  Unclipped();
  ~Unclipped();
  Unclipped(const Unclipped&) = delete;
  Unclipped& operator=(const Unclipped&) = delete;

 private:
  const Target* target;
};

/// While it lives, what is drawn into `target` stays within `area` too, as `KeepDrawingWithin`
/// asks; what was asked before comes back after it.
class DrawingOnlyWithin final {
 public:
  DrawingOnlyWithin(const Target& target, PixelRect area);
  ~DrawingOnlyWithin();
  DrawingOnlyWithin(const DrawingOnlyWithin&) = delete;
  DrawingOnlyWithin& operator=(const DrawingOnlyWithin&) = delete;

 private:
  const Target* target;
  PixelRect area;
};

/// Whether what covers `box` of `target` may be drawn now: false when it lies wholly outside the
/// part that `KeepDrawingWithin` allows, and so would paint nothing.
bool MayDrawWithin(const Target& target, PixelRect box);
/// The part of `target` that `KeepDrawingWithin` allows now.
PixelRect DrawingWithin(const Target& target);
/// Within what `KeepDrawingWithin` allows, for the target last bound.
void SetScissor(PixelRect area);
/// Clears the colour within the scissor; `color` has straight alpha.
void ClearColor(Color color);
/// Clears the depth within the scissor, and the stencil with it, which no pass keeps for a later
/// one: software GL fills the two together plainly, but either alone by masking every pixel.
void ClearDepth();

}  // namespace brinko::gl

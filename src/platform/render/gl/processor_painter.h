#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/view.h"
#include "platform/render/render_queue.h"

namespace brinko::gl {

/// The screen's pixels as the processor holds them, as the screen's target does: 4 bytes a pixel,
/// premultiplied, in the order blue, green, red and alpha, row 0 at the bottom, each row `step`
/// bytes after the one below it (a negative step where they lie from the top, as a window's do).
struct HeldPixels {
  uint8_t* bottom = nullptr;
  ptrdiff_t step = 0;
  int width = 0;
  int height = 0;

  uint8_t* At(int x, int y) const { return bottom + y * step + ptrdiff_t{x} * 4; }
  PixelRect Area() const { return {0, 0, width, height}; }
  bool operator==(const HeldPixels&) const = default;
};

/// Whether the processor paints the command as GL would, to a level or two, where it stands in a
/// list outside every mask: only the kinds of command that it names, a flat or rounded shape,
/// plain or with a picture whose pixels are at hand, in a mode that it knows, or an upright clip.
/// GL draws every other.
bool PaintsOnProcessor(const DrawList::Command& command);

/// Paints the overlay's lists, turn by turn as GL does, within `area` of `pixels`, over what they
/// hold there. Each command that meets the area must be one that `PaintsOnProcessor`, outside
/// every mask. `view` is the overlay's, on the screen.
void PaintOverlayOnProcessor(const View& view, const RenderQueue& overlay, PixelRect area,
                             const HeldPixels& pixels);

/// The overlay's lists as the processor paints them, in their turns, with the corners of their
/// shapes placed on the screen once for all the areas of a frame. `view` is the overlay's, on the
/// screen, and the overlay must outlive it.
class OverlayOnProcessor final {
 public:
  OverlayOnProcessor(const View& view, const RenderQueue& overlay);
  ~OverlayOnProcessor();
  OverlayOnProcessor(OverlayOnProcessor&&) noexcept;

  /// As `PaintOverlayOnProcessor`.
  void Paint(PixelRect area, const HeldPixels& pixels) const;

  struct List;

 private:
  std::vector<List> lists;
};

/// Whether the processor paints `picture` as a camera's backdrop from its own pixels, as it paints
/// one that changes from frame to frame, a camera's feed: a smooth picture with no levels, whose
/// pixels are at hand. One that lasts (`Texture::mipmaps`, `Texture::onlyDrawn`) is painted from
/// the copy that GL keeps of it at the viewport's size.
bool PaintsBackdropFromItsPixels(const Texture& picture);

/// Paints `area` of `pixels` with `picture`, as GL draws a camera's backdrop over `viewport`:
/// cropped about its centre to cover it, smooth, its colours shown whole whatever their alpha. It
/// must be one that `PaintsBackdropFromItsPixels`.
void PaintBackdropOnProcessor(const Texture& picture, PixelRect viewport, PixelRect area,
                              const HeldPixels& pixels);

/// Paints `area` of `layer`, which holds what was painted over clear pixels, over what `pixels`
/// hold there, as the same painting would have been over them, to a level.
void PaintLayerOnProcessor(const HeldPixels& layer, PixelRect area, const HeldPixels& pixels);

/// Fills `area` of `pixels` with an opaque colour, given with straight alpha.
void FillOnProcessor(PixelRect area, Color color, const HeldPixels& pixels);

/// The ways the processor paints the rows of a smooth picture shown as it is, which give the very
/// same bytes: two pixels at a time on any processor, or eight where it has the vector
/// instructions for them.
enum class SmoothRows { Plain, Wide };

/// Whether this processor paints those rows the wide way.
bool PaintsWideRows();

/// Where a row of pixels samples a picture: the first pixel at the point `u`, `v`, in 2^-24 of a
/// texel from the centre of the first texel, and each next one `stepU`, `stepV` on.
struct RowSteps {
  int64_t u = 0;
  int64_t v = 0;
  int64_t stepU = 0;
  int64_t stepV = 0;
};

/// Where the row of pixels from `x`, `y` on samples `picture` as a camera's backdrop over
/// `viewport` (see `PaintBackdropOnProcessor`).
RowSteps BackdropRowSteps(const Texture& picture, PixelRect viewport, int x, int y);

/// Paints `count` pixels from `out` on as the processor paints a row of the smooth `texture`, over
/// what they hold, in the way given where the processor can: the texels of the picture within
/// `read` held, premultiplied, as `words`, from blue up or `redFirst`.
void PaintSmoothRow(SmoothRows way, const Texture& texture, const uint32_t* words, PixelRect read,
                    bool redFirst, const RowSteps& steps, uint32_t* out, int count);

/// Lets go of what the processor keeps from frame to frame to paint faster: the levels of the
/// pictures and the triangles of the shapes that it painted, which are made again when asked for.
void LetGoOfKeptOnProcessor();

}  // namespace brinko::gl

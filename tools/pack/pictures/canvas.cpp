/*
 * Draws on an image in memory through a cairo pen and hands the result out as a Raster. SVG
 * drawings and rasters are centred on the pen's origin. A mirrored or turned SVG takes a detour:
 * it is rendered upright on a second canvas, read back and painted as a raster. Cairo's words hold
 * colours multiplied by alpha while Pixel does not, so ToPixel and ToWord convert at each
 * crossing.
 */
#include "tools/pack/pictures/canvas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <span>

namespace brinko::pack {
namespace {

constexpr float kLargestSide = 4096;

/// Premultiplied ARGB, the top row first.
std::span<uint32_t> Words(cairo_surface_t* surface) {
  // Finishes pending drawing before the memory is touched. Whoever writes to the words must mark
  // the surface dirty afterwards.
  cairo_surface_flush(surface);
  const size_t count =
      size_t(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface);
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

Pixel ToPixel(uint32_t word) {
  const uint32_t alpha = word >> 24;
  // Nothing can be recovered from a fully transparent word, and the division below would be by
  // zero.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes 128, which ToWord turns back
    // into 64.
    return uint8_t(((word >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

uint32_t ToWord(Pixel pixel) {
  const auto channel = [&](uint32_t value) { return (value * pixel.a + 127) / 255; };
  return uint32_t(pixel.a) << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 |
         channel(pixel.b);
}

uint8_t ToByte(float channel) {
  return RoundToInt(Clamp01(channel) * 255);
}

void RenderSvg(const std::string& svg, Vec2 box, cairo_t* pen) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
  if (RsvgHandle* document = rsvg_handle_new_from_data(bytes, svg.size(), &error)) {
    const RsvgRectangle viewport{0, 0, box.x, box.y};
    cairo_save(pen);
    cairo_translate(pen, -box.x / 2, -box.y / 2);
    rsvg_handle_render_document(document, pen, &viewport, &error);
    cairo_restore(pen);
    g_object_unref(document);
  }
  if (!error) return;
  // Copied first, because freeing the error frees its text. Throwing last lets the document and
  // the pen's state be released before.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Canvas::Canvas(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  pen.reset(cairo_create(surface), cairo_destroy);
  // The pen holds its own reference, so the surface lives as long as the pen does.
  cairo_surface_destroy(surface);
  cairo_set_line_join(Pen(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::SetColor(Color color) {
  cairo_set_source_rgba(Pen(), color.r, color.g, color.b, color.a);
}

void Canvas::DrawSvg(const std::string& svg, Vec2 box) {
  cairo_matrix_t matrix;
  cairo_get_matrix(Pen(), &matrix);
  if (matrix.xx > 0 && matrix.yy > 0 && matrix.xy == 0 && matrix.yx == 0)
    return RenderSvg(svg, box, Pen());

  // librsvg cannot make its see-through groups when mirrored or turned, so draw it upright first.
  const float zoom = std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
  // Twice the size on screen, for sharpness after turning, with the longer side capped. A box of
  // 100 x 50 at zoom 3 gives 600 x 300; one 1000 wide is held to 4096.
  const Vec2 size = glm::ceil(box * std::min(2 * zoom, kLargestSide / std::max(box.x, box.y)));
  const Canvas upright(size.x, size.y);
  cairo_translate(upright.Pen(), size.x / 2, size.y / 2);
  RenderSvg(svg, size, upright.Pen());
  DrawRaster(upright.Pixels(), box);
}

void Canvas::DrawRaster(const Raster& raster, Vec2 box) {
  const Canvas copy(raster.width, raster.height);
  // Borrowed from the pen of `copy`, which must outlive its use here.
  cairo_surface_t* surface = cairo_get_target(copy.Pen());
  std::ranges::transform(raster.pixels, Words(surface).begin(), ToWord);
  cairo_surface_mark_dirty(surface);

  // Fits the raster into the box without distorting it: 200 x 100 in a box of 50 x 50 is drawn as
  // 50 x 25.
  const float scale = std::min(box.x / raster.width, box.y / raster.height);
  cairo_save(Pen());
  cairo_scale(Pen(), scale, scale);
  cairo_set_source_surface(Pen(), surface, -raster.width / 2.0, -raster.height / 2.0);
  cairo_paint(Pen());
  cairo_restore(Pen());
}

void Canvas::Recolor(const std::function<Color(Color)>& change) {
  // Inside a pushed group this is the group's surface, so only what was drawn since the push is
  // recoloured.
  cairo_surface_t* group = cairo_get_group_target(Pen());
  for (uint32_t& word : Words(group)) {
    // Empty pixels are skipped, so `change` cannot fill the background.
    if (word == 0) continue;
    const Pixel pixel = ToPixel(word);
    const Color color = change(Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a));
    word = ToWord({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
  }
  cairo_surface_mark_dirty(group);
}

Raster Canvas::Pixels() const {
  // Cairo keeps the first error of a pen and ignores later drawing, so this one check covers the
  // calls made on it before.
  if (const cairo_status_t status = cairo_status(Pen()))
    throw std::runtime_error(cairo_status_to_string(status));
  cairo_surface_t* surface = cairo_get_target(Pen());
  Raster raster(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  std::ranges::transform(Words(surface), raster.pixels.begin(), ToPixel);
  return raster;
}

}  // namespace brinko::pack

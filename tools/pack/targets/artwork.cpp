/*
 * Draws a printed target in a space one unit wide. The constructor finds and checks the target's
 * entry; Draw then lays down the pattern, the plate, the caption and the subject, with the plate
 * covering the pattern beneath it. The ink that DrawPattern returns also colours the plate's edge,
 * the caption and bare text. Pictures go through DrawPictureIn, which makes them at the pixel
 * density asked for.
 */
#include "tools/pack/targets/artwork.h"

#include <cairo.h>

#include "tools/pack/pictures/picture.h"
#include "tools/pack/targets/pattern.h"

namespace brinko::pack {
namespace {

/// A larger plate would leave too little that tells apart two targets with one subject. A sheet to
/// colour in, whose drawing is its own, may take a larger one.
constexpr float kPlateSide = 0.54f;
constexpr float kPlatePadding = 0.055f;
constexpr float kCaptionHeight = 0.06f;

// Databases are searched in the order that Fields gives, and the first that has the name wins.
Source FindEntry(const Source& list, const Source& name) {
  for (const auto& [database, targets] : list.Fields()) {
    if (const Source entry = targets[name.Text()]) return entry;
  }
  name.Fail("the list does not describe the target \"" + name.Text() + "\"");
}

void DrawPlate(const Rect& plate, Color edge, cairo_t* pen) {
  constexpr float kRadius = 0.09f;
  const Vec2 min = plate.min + kRadius;
  const Vec2 max = plate.Max() - kRadius;
  cairo_arc(pen, max.x, max.y, kRadius, 0, kPi / 2);
  cairo_arc(pen, min.x, max.y, kRadius, kPi / 2, kPi);
  cairo_arc(pen, min.x, min.y, kRadius, kPi, 3 * kPi / 2);
  cairo_arc(pen, max.x, min.y, kRadius, 3 * kPi / 2, 2 * kPi);
  cairo_close_path(pen);
  cairo_set_source_rgb(pen, 1, 1, 1);
  // Keeps the path for the stroke, which straddles the outline and reaches 0.005 beyond the plate.
  cairo_fill_preserve(pen);
  const Color pale = Lerp(edge, kWhite, 0.7f);
  cairo_set_source_rgb(pen, pale.r, pale.g, pale.b);
  cairo_set_line_width(pen, 0.01);
  cairo_stroke(pen);
}

}  // namespace

// The job is kept by reference and must outlive the artwork, as Draw still makes pictures with it.
Artwork::Artwork(Job& job, const Source& name)
    : job(job), name(name.Text()), entry(FindEntry(TargetList(job), name)) {
  job.UseMaker("picture");
  entry.AllowKeys({"subject", "caption", "shape", "plate"});
  if (!entry["subject"]) entry.Fail("a target needs a subject");
  const std::string shape = entry["shape"].Text("square");
  if (shape != "square" && shape != "page") entry["shape"].Fail("expected square or page");
  if (shape == "page") height = 4.0f / 3;
  plateSide = entry["plate"].Number(kPlateSide);
  if (plateSide <= 0 || plateSide > 0.8f)
    entry["plate"].Fail("expected a width above 0 and up to 0.8");
}

void Artwork::Draw(cairo_t* pen, int pixels) const {
  cairo_save(pen);
  // Shapes of the pattern can overhang the edges and are cut off here; the final cairo_restore
  // lifts the clip.
  cairo_rectangle(pen, 0, 0, 1, height);
  cairo_clip(pen);
  const Color ink = DrawPattern(name, height, pen);

  const Source caption = entry["caption"];
  // On a page a caption lengthens the plate, so at the default side the subject keeps a box of
  // 0.43 by 0.43. On a square the plate stays 0.54 high and the box shrinks to 0.43 by 0.37.
  const Vec2 size(plateSide, plateSide + (caption && height > 1 ? kCaptionHeight : 0));
  const Rect plate{(Vec2(1, height) - size) / 2.0f, size};
  DrawPlate(plate, ink, pen);
  Rect box{plate.min + kPlatePadding, size - 2 * kPlatePadding};
  if (caption) {
    box.size.y -= kCaptionHeight;
    const Rect line{{box.min.x, box.Max().y + 0.02f}, {box.size.x, kCaptionHeight}};
    DrawPictureIn(job, TextLayer(caption, ink), line, pixels, pen);
  }
  const Source subject = entry["subject"];
  // Only text without other settings takes the ink; a subject with more keys is drawn as
  // described.
  const bool isBareText = subject["text"] && subject.Fields().size() == 1;
  DrawPictureIn(job, isBareText ? TextLayer(subject["text"], ink) : subject, box, pixels, pen);
  cairo_restore(pen);
}

Raster Artwork::Pixels(int width) const {
  const Canvas canvas(width, RoundToInt(width * height));
  cairo_scale(canvas.Pen(), width, width);
  Draw(canvas.Pen(), width);
  return canvas.Pixels();
}

Source TargetList(Job& job) {
  return job.ReadYaml(job.source["list"].Text());
}

void DrawPictureIn(Job& job, const Source& picture, const Rect& box, float density, cairo_t* pen) {
  // Rounded up to whole pixels: 0.25 at a density of 1001 is 250.25 and becomes 251, so a picture
  // may pass its box by less than a pixel.
  const Vec2 size = glm::ceil(box.size * density);
  Canvas canvas(size.x, size.y);
  cairo_translate(canvas.Pen(), size.x / 2, size.y / 2);
  canvas.DrawRaster(DrawPicture(job, picture, size.x, size.y), size);

  cairo_save(pen);
  cairo_translate(pen, box.min.x, box.min.y);
  cairo_scale(pen, 1 / density, 1 / density);
  cairo_set_source_surface(pen, cairo_get_target(canvas.Pen()), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

Source TextLayer(const Source& text, Color color) {
  return text.MakeMap({{"text", text}, {"color", text.MakeText("#" + color.ToHex())}});
}

}  // namespace brinko::pack

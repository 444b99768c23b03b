/*
 * Draws printable A4 sheets as PDF with cairo: the net of a cube, and pages that carry one target
 * or one picture each. A maker limits the job's keys, creates one `Pdf`, and draws through its pen
 * in millimetres. Artwork goes through `Place`, pictures through `DrawPictureIn`. `Finish` has to
 * come last, as cairo writes the end of the document only then, and the bytes gathered until that
 * moment become the output.
 */
#include "tools/pack/targets/printables.h"

#include <cairo-pdf.h>

#include "tools/pack/targets/artwork.h"

namespace brinko::pack {
namespace {

/// A4, in millimetres. All that is drawn fits on Letter paper too.
constexpr Vec2 kSheet{210, 297};
// An inch has 72 points or 25.4 millimetres, so the sheet of 210 by 297 comes to about 595 by 842
// points.
constexpr float kPointsInMillimetre = 72 / 25.4f;
constexpr float kPixelsInMillimetre = 6;
constexpr Color kInk = Color::Hex(0x24306E);

/// A document whose pen works in millimetres, from the top left.
class Pdf final {
 public:
  Pdf() {
    // It captures nothing, so it converts to the plain function pointer that cairo wants; the
    // string arrives as the first argument.
    const auto append = [](void* text, const unsigned char* data, unsigned count) {
      static_cast<std::string*>(text)->append(data, data + count);
      return CAIRO_STATUS_SUCCESS;
    };
    const Vec2 points = kSheet * kPointsInMillimetre;
    // The surface keeps the address of `bytes` and writes there until it is finished, so this
    // object must stay where it is.
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append, &bytes, points.x, points.y);
    // The same sources must give the same bytes.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2026-01-01T00:00:00Z");
    pen.reset(cairo_create(surface), cairo_destroy);
    // The pen holds its own reference to the surface, so the surface now lives exactly as long as
    // the pen.
    cairo_surface_destroy(surface);
    cairo_scale(Pen(), kPointsInMillimetre, kPointsInMillimetre);
  }
  // Also rules out moving, which would leave cairo writing to the old string.
  Pdf(const Pdf&) = delete;

  cairo_t* Pen() const { return pen.get(); }

  // Without a title in the job, nothing is drawn. Text gets twice the pixels of a picture, to keep
  // its edges sharp.
  void Title(Job& job, const Rect& box) const {
    if (const Source title = job.source["title"]) {
      DrawPictureIn(job, TextLayer(title, kInk), box, 2 * kPixelsInMillimetre, Pen());
    }
  }

  // Scales the pen so that the artwork, one unit wide, fills `width` millimetres. The save and
  // restore keep that scale from the next drawing.
  void Place(const Artwork& artwork, Vec2 corner, float width) const {
    cairo_save(Pen());
    cairo_translate(Pen(), corner.x, corner.y);
    cairo_scale(Pen(), width, width);
    // Twice the printed width, but at most 180 mm, sets the pixels: a face of 56 mm gets 112 * 6 =
    // 672, a page of 170 mm gets 180 * 6 = 1080.
    artwork.Draw(Pen(), std::min(width * 2, 180.0f) * kPixelsInMillimetre);
    cairo_restore(Pen());
  }

  Outputs Finish() {
    cairo_surface_finish(cairo_get_target(Pen()));
    if (const cairo_status_t status = cairo_status(Pen())) {
      throw std::runtime_error(cairo_status_to_string(status));
    }
    return {{".pdf", bytes}};
  }

 private:
  // Declared before the pen, so destroyed after it: a pen dropped without `Finish`, as when a
  // maker throws, may still write here.
  std::string bytes;
  std::shared_ptr<cairo_t> pen;
};

// Three faces across take 168 of the 210 mm, and four down take 224.
constexpr float kFace = 56;
/// A cross, in faces from its top left.
constexpr Vec2 kFaces[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 3}};

/// An edge that carries a tab for glue, which lies to the left of its direction. Of each two edges
/// that meet in the cube, one has it.
struct Tab {
  Vec2 from;
  Vec2 to;
};
// A cube has twelve edges. Five are folds between neighbours in the cross, which leaves seven to
// glue.
constexpr Tab kTabs[] = {{{1, 0}, {2, 0}}, {{0, 1}, {1, 1}}, {{2, 1}, {3, 1}}, {{0, 2}, {0, 1}},
                         {{3, 1}, {3, 2}}, {{1, 2}, {0, 2}}, {{3, 2}, {2, 2}}};

void TraceTab(const Tab& tab, Vec2 origin, cairo_t* pen) {
  constexpr float kDepth = 0.17f;
  // For the edge from (1, 0) to (2, 0) the corners are (1, 0), (1.17, -0.17), (1.83, -0.17) and
  // (2, 0): a tab above the edge with slanted ends. Turning an edge around would put its tab on
  // the face.
  const Vec2 along = (tab.to - tab.from) * kDepth;
  const Vec2 out(along.y, -along.x);
  // Without a new sub-path, a line would join this tab to the one before.
  cairo_new_sub_path(pen);
  for (const Vec2& corner : {tab.from, tab.from + along + out, tab.to - along + out, tab.to}) {
    cairo_line_to(pen, origin.x + corner.x * kFace, origin.y + corner.y * kFace);
  }
}

}  // namespace

Outputs MakeCubeNet(Job& job) {
  job.source.AllowKeys({"cube_net", "list", "title"});
  const std::vector<Source>& faces = job.source["cube_net"].Items();
  // Checked first, because the loop below uses the same index for `kFaces`.
  if (faces.size() != std::size(kFaces)) job.source.Fail("a cube has six faces");

  Pdf pdf;
  cairo_t* pen = pdf.Pen();
  const Vec2 origin((kSheet.x - 3 * kFace) / 2, 42);
  pdf.Title(job, {{30, 14}, {150, 11}});
  for (size_t index = 0; index < faces.size(); ++index) {
    const Artwork artwork(job, faces[index]);
    if (artwork.Height() != 1) faces[index].Fail("a cube's face must be square");
    pdf.Place(artwork, origin + kFaces[index] * kFace, kFace);
  }
  for (const Tab& tab : kTabs)
    TraceTab(tab, origin, pen);
  cairo_set_source_rgb(pen, 0.92, 0.92, 0.92);
  // Filled before the faces join the path, or grey would cover the artwork. The path is kept, so
  // that one stroke outlines tabs and faces together, on top of everything.
  cairo_fill_preserve(pen);
  for (const Vec2& face : kFaces) {
    cairo_rectangle(pen, origin.x + face.x * kFace, origin.y + face.y * kFace, kFace, kFace);
  }
  cairo_set_source_rgb(pen, kInk.r, kInk.g, kInk.b);
  cairo_set_line_width(pen, 0.3);
  cairo_stroke(pen);
  // Finishing emits the page still open, so a single sheet needs no `cairo_show_page`.
  return pdf.Finish();
}

Outputs MakeTargetPages(Job& job) {
  job.source.AllowKeys({"target_pages", "list", "title"});
  constexpr float kWidth = 170;
  Pdf pdf;
  for (const Source& name : job.source["target_pages"].OneOrMany()) {
    const Artwork artwork(job, name);
    pdf.Title(job, {{30, 16}, {150, 11}});
    // Centred on the sheet: square artwork starts at (20, 63.5).
    pdf.Place(artwork, (kSheet - Vec2(1, artwork.Height()) * kWidth) / 2.0f, kWidth);
    cairo_show_page(pdf.Pen());
  }
  return pdf.Finish();
}

Outputs MakePicturePages(Job& job) {
  job.source.AllowKeys({"picture_pages", "title"});
  job.UseMaker("picture");
  constexpr float kWidth = 180;
  Pdf pdf;
  for (const Source& picture : job.source["picture_pages"].Items()) {
    pdf.Title(job, {{30, 16}, {150, 11}});
    // Ten millimetres below the centre, to leave room for the title: the box runs from 68.5 to
    // 248.5 mm down the page.
    const Rect box{(kSheet - Vec2(kWidth)) / 2.0f + Vec2(0, 10), Vec2(kWidth)};
    DrawPictureIn(job, picture, box, kPixelsInMillimetre, pdf.Pen());
    cairo_show_page(pdf.Pen());
  }
  return pdf.Finish();
}

}  // namespace brinko::pack

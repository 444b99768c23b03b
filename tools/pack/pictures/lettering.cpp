/*
 * Converts a line of text into a cairo path by replaying FreeType's glyph outlines through the
 * four callbacks. TraceText first traces the text on a scratch canvas to measure it, then traces
 * it again on the real one, scaled and centred. It only leaves a path behind; filling or stroking
 * that is up to the caller.
 */
#include "tools/pack/pictures/lettering.h"

#include <cairo.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/base/unicode.h"

namespace brinko::pack {
namespace {

const std::map<std::string, std::filesystem::path> kFonts = {
    {"print", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"},
    {"bold", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    {"handwriting",
     "node_modules/@fontsource/playwrite-cl/files/playwrite-cl-latin-400-normal.woff"}};

cairo_t* PenOf(void* user) {
  return static_cast<cairo_t*>(user);
}

// FreeType does not announce the end of a contour, so each new one closes the one before, and
// TraceLine closes the last. Returning 0 tells FreeType to go on.
int MoveTo(const FT_Vector* to, void* user) {
  cairo_close_path(PenOf(user));
  cairo_move_to(PenOf(user), to->x, to->y);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  cairo_line_to(PenOf(user), to->x, to->y);
  return 0;
}

// Cairo has only cubic curves, so both cubic controls lie two thirds of the way from an end to the
// conic's control. From 0 over 30 to 60 they are 20 and 40.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  double x = 0;
  double y = 0;
  cairo_get_current_point(PenOf(user), &x, &y);
  cairo_curve_to(PenOf(user), (x + 2 * control->x) / 3, (y + 2 * control->y) / 3,
                 (to->x + 2.0 * control->x) / 3, (to->y + 2.0 * control->y) / 3, to->x, to->y);
  return 0;
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  cairo_curve_to(PenOf(user), first->x, first->y, second->x, second->y, to->x, to->y);
  return 0;
}

/// Adds a line of text to the path, in font units, and gives the bounds of its ink.
Rect TraceLine(FT_Face face, const Source& text, cairo_t* pen) {
  static constexpr FT_Outline_Funcs kSteps{MoveTo, LineTo, ConicTo, CubicTo};
  FT_Pos advance = 0;
  for (const char32_t character : DecodeUtf8(text.Text())) {
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    // Index 0 is the font's sign for a missing character.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) {
      text.Fail("the font lacks a character of \"" + text.Text() + "\"");
    }
    FT_Outline_Translate(&face->glyph->outline, advance, 0);
    FT_Outline_Decompose(&face->glyph->outline, &kSteps, pen);
    advance += face->glyph->advance.x;
  }
  cairo_close_path(pen);
  glm::dvec2 min;
  glm::dvec2 max;
  // This measures the pen's entire path, so a measuring call needs a pen without an earlier one.
  cairo_path_extents(pen, &min.x, &min.y, &max.x, &max.y);
  return {min, max - min};
}

}  // namespace

void TraceText(Job& job, const Source& layer, Vec2 box, Canvas& canvas) {
  const auto font = kFonts.find(layer["font"].Text("bold"));
  if (font == kFonts.end()) layer["font"].Fail("the fonts are bold, print and handwriting");
  // FreeType reads the face from these bytes without copying them, so they must outlive `owner`,
  // which is declared later and thus destroyed first.
  const std::string bytes = job.ReadFile(font->second);

  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  const std::shared_ptr<FT_LibraryRec_> owner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes),
                         0, &face)) {
    layer.Fail("cannot read " + font->second.string());
  }

  const Canvas scratch(1, 1);
  Rect bounds = TraceLine(face, layer["text"], scratch.Pen());
  // Text without ink, such as spaces, leaves no path and would divide by zero below.
  if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
  const std::string fit = layer["fit"].Text("ink");
  if (fit != "ink" && fit != "line") layer["fit"].Fail("expected ink or line");
  // The height of "Ág" replaces that of the text's own ink, so words with and without tall or
  // hanging letters share a baseline.
  if (fit == "line") {
    cairo_new_path(scratch.Pen());
    const Rect line = TraceLine(face, layer.MakeText("Ág"), scratch.Pen());
    bounds.min.y = line.min.y;
    bounds.size.y = line.size.y;
  }

  const float scale = std::min(box.x / bounds.size.x, box.y / bounds.size.y);
  cairo_save(canvas.Pen());
  // Fonts count y upwards and the canvas downwards, hence the minus. Ink of 1000 by 400 units in a
  // box of 200 by 100 is scaled by 0.2.
  cairo_scale(canvas.Pen(), scale, -scale);
  cairo_translate(canvas.Pen(), -bounds.Center().x, -bounds.Center().y);
  TraceLine(face, layer["text"], canvas.Pen());
  // Restoring brings back the matrix but keeps the path, which is not part of the saved state.
  cairo_restore(canvas.Pen());
}

}  // namespace brinko::pack

/*
 * Draws a picture described by a name, a layer or a list of layers, by walking the description
 * recursively. Draw picks the kind; names are resolved to further descriptions or to SVG text,
 * while a layer goes through Place, DrawContent and, if it has effects, Blend. All of them draw
 * around the pen's origin, which DrawPicture first moves to the middle of the canvas. The pen's
 * matrix, the groups, `swaps` and `depth` are shared along the way, so each step must undo what it
 * changed before it returns.
 */
#include "tools/pack/pictures/picture.h"

#include <cairo.h>

#include "platform/base/strings.h"
#include "tools/pack/pictures/canvas.h"
#include "tools/pack/pictures/lettering.h"
#include "tools/pack/pictures/picture_sets.h"

namespace brinko::pack {
namespace {

constexpr Color kInk = Color::Hex(0x2f2a4a);
constexpr int kDeepestNesting = 32;

// A missing colour gives the fallback, but one that cannot be read is an error.
Color ReadColor(const Source& source, Color fallback = kInk) {
  if (!source) return fallback;
  const auto color = Color::Parse(source.Text());
  if (!color) source.Fail("\"" + source.Text() + "\" is not a colour");
  return *color;
}

// A single number stands for both axes, so a scale of 2 means [2, 2].
Vec2 ReadPair(const Source& source, Vec2 fallback = {}) {
  if (!source) return fallback;
  if (source.IsText()) return Vec2(source.Number());
  if (source.Items().size() != 2) source.Fail("expected [x, y]");
  return {source.Items()[0].Number(), source.Items()[1].Number()};
}

/// Mid tones take the colour; highlights stay light and the darkest details dark.
Color WithHue(Color from, Color hue) {
  // The middle between the strongest and weakest channel. At 0.3 the hue is halved, at 0.6 it is
  // unchanged and at 0.8 it is halfway to white.
  const float light = (std::max({from.r, from.g, from.b}) + std::min({from.r, from.g, from.b})) / 2;
  const Color shade =
      light < 0.6f ? hue * (light / 0.6f) : Lerp(hue, kWhite, (light - 0.6f) / 0.4f);
  return shade.WithAlpha(from.a);
}

/// Draws layers around the pen's origin. A box is the size of what a layer's fractions refer to.
class Painter final {
 public:
  Painter(Job& job, Canvas& canvas) : job(job), canvas(canvas), pen(canvas.Pen()) {}

  void Draw(const Source& picture, Vec2 box) {
    // Names may lead back to themselves, which would recurse without end. Lists and layers within
    // layers count towards the limit too.
    if (++depth > kDeepestNesting) picture.Fail("this picture contains itself");
    if (picture.IsMap()) {
      DrawLayer(picture, box);
    } else if (picture.IsList()) {
      // In a group of their own, so that "erase" reaches no further than these layers.
      cairo_push_group(pen);
      for (const Source& layer : picture.Items())
        Draw(layer, box);
      cairo_pop_group_to_source(pen);
      cairo_paint(pen);
    } else {
      DrawNamed(picture, box);
    }
    --depth;
  }

 private:
  void DrawNamed(const Source& source, Vec2 box) {
    const std::string& text = source.Text();
    const size_t colon = text.find(':');
    const std::string set = colon == text.npos ? "" : text.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the name is the whole text.
    const std::string name = text.substr(colon + 1);
    if (set == "word") return DrawWord(source, name, box);
    if (set.empty()) {
      // A project's own picture hides an installed one of the same name, but only for names
      // without a set. "cow" is looked for among the project's pictures and then in "fluent".
      if (const Source own = job.OwnPicture(name)) return Draw(own, box);
    }
    const auto svg = InstalledSvg(job, set.empty() ? "fluent" : set, name);
    if (!svg) source.Fail("there is no picture \"" + text + "\"");
    DrawSvg(source, *svg, box);
  }

  void DrawWord(const Source& source, const std::string& id, Vec2 box) {
    const Source word = job.Word(id);
    if (!word) source.Fail("\"" + id + "\" is not in the word book");
    const Source own = job.OwnPicture(id);
    const bool droppedIn = own["file"].Text("") == id + ".png";
    // The word book's picture comes first, unless the project's own picture is a file named after
    // the word, as "cow.png" is for "cow". Either may be "none", which is refused below.
    const Source picture = word["picture"] && !droppedIn ? word["picture"] : own;
    if (!picture || (picture.IsText() && picture.Text() == "none"))
      source.Fail("the word \"" + id + "\" has no picture");
    Draw(picture, box);
  }

  void DrawSvg(const Source& source, std::string svg, Vec2 box) {
    // The innermost layer swaps first, so outer layers see its results: if it turns one colour
    // into a second and an outer layer turns the second into a third, the third is drawn. The swap
    // is plain text replacement, of the key as written and in lower case.
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) {
      for (const auto& [from, to] : swap->Fields()) {
        svg = ReplaceAll(ReplaceAll(svg, from, to.Text()), AsciiLower(from), to.Text());
      }
    }
    try {
      canvas.DrawSvg(svg, box);
    } catch (const std::runtime_error& error) {
      source.Fail(error.what());
    }
  }

  void DrawLayer(const Source& layer, Vec2 box) {
    layer.AllowKeys({"picture", "file",    "svg",       "text",    "shape", "color",  "font",
                     "fit",     "outline", "thickness", "radius",  "at",    "scale",  "rotate",
                     "flip",    "crop",    "tint",      "recolor", "fill",  "colors", "opacity",
                     "erase",   "repeat",  "columns",   "step",    "turn"});
    // These effects apply to all copies together, so overlapping copies of a half-clear layer do
    // not add up to darker patches.
    const bool grouped =
        layer["tint"] || layer["recolor"] || layer["fill"] || layer["opacity"] || layer["erase"];
    if (grouped) cairo_push_group(pen);
    // Pushed even when the layer has no "colors", to match the pop below.
    swaps.push_back(layer["colors"]);
    for (int copy = 0; copy < layer["repeat"].Integer(1); ++copy) {
      // Each copy starts again from the layer's own origin; the restore also lifts a crop's clip.
      cairo_save(pen);
      DrawContent(layer, Place(layer, copy, box));
      cairo_restore(pen);
    }
    swaps.pop_back();
    if (grouped) Blend(layer);
  }

  /// Moves the pen to one copy of a layer, and gives that copy's box.
  Vec2 Place(const Source& layer, int copy, Vec2 box) {
    // With "at" [0.1, 0.5] and "step" [0.2, 0], the copy numbered 2 sits at 0.5, the middle of the
    // box.
    const Vec2 at = ReadPair(layer["at"], Vec2(0.5f)) + ReadPair(layer["step"]) * float(copy);
    // Turning before the move carries copies around the box's centre, as on a ring; "rotate" comes
    // after the move and spins each copy in place.
    cairo_rotate(pen, layer["turn"].Number(0) * copy * kDegToRad);
    cairo_translate(pen, (at.x - 0.5f) * box.x, (at.y - 0.5f) * box.y);
    cairo_rotate(pen, layer["rotate"].Number(0) * kDegToRad);

    const Vec2 scale = ReadPair(layer["scale"], Vec2(1));
    // A scale of zero would leave cairo with a matrix it cannot invert.
    if (scale.x <= 0 || scale.y <= 0) layer["scale"].Fail("a scale must be above zero");
    // Shapes and texts get a smaller box, which keeps corners, lines and letters undistorted.
    if (layer["shape"] || layer["text"]) {
      box *= scale;
    } else {
      cairo_scale(pen, scale.x, scale.y);
    }
    if (layer["repeat"] && !layer["step"] && !layer["turn"]) box = PlaceInGrid(layer, copy, box);

    const std::string flip = layer["flip"].Text("");
    if (flip.find_first_not_of("xy") != flip.npos) layer["flip"].Fail("expected x or y");
    // Flipping after the moves mirrors the content but not its position.
    cairo_scale(pen, flip.find('x') == flip.npos ? 1 : -1, flip.find('y') == flip.npos ? 1 : -1);
    if (layer["crop"]) Crop(layer["crop"], box);
    return box;
  }

  // Five copies make ceil(sqrt(5)) = 3 columns and 2 rows. The last row holds 2 copies, set half a
  // cell left and right of the middle, so short rows are centred. The returned box is a little
  // smaller than the cell, which leaves a gap.
  Vec2 PlaceInGrid(const Source& layer, int copy, Vec2 box) {
    const int count = layer["repeat"].Integer();
    const int columns = std::max(1, layer["columns"].Integer(CeilToInt(std::sqrt(count))));
    const int rows = (count + columns - 1) / columns;
    const int row = copy / columns;
    const int inRow = std::min(columns, count - row * columns);
    const float cell = std::min(box.x / columns, box.y / rows);
    cairo_translate(pen, (copy % columns - (inRow - 1) / 2.0) * cell,
                    (row - (rows - 1) / 2.0) * cell);
    return Vec2(cell * 0.94f);
  }

  void Crop(const Source& crop, Vec2 box) {
    const auto& numbers = crop.Items();
    if (numbers.size() != 4) crop.Fail("expected [x, y, width, height]");
    // In a box of 200, [0.5, 0, 0.5, 0.5] is the upper right quarter, 100 wide, and is zoomed by
    // 2. The content is still drawn for the full box, and the clip hides the rest.
    const Rect part{(Vec2(numbers[0].Number(), numbers[1].Number()) - 0.5f) * box,
                    Vec2(numbers[2].Number(), numbers[3].Number()) * box};
    const float zoom = std::min(box.x / part.size.x, box.y / part.size.y);
    cairo_scale(pen, zoom, zoom);
    cairo_translate(pen, -part.Center().x, -part.Center().y);
    cairo_rectangle(pen, part.min.x, part.min.y, part.size.x, part.size.y);
    cairo_clip(pen);
  }

  void DrawContent(const Source& layer, Vec2 box) {
    // The first key found wins, in the order picture, svg, file, text, shape. The first three
    // return early, so "color" and "outline" affect only texts and shapes.
    if (const Source picture = layer["picture"]) return Draw(picture, box);
    if (const Source svg = layer["svg"]) return DrawSvg(svg, svg.Text(), box);
    if (const Source file = layer["file"]) {
      if (file.Text().ends_with(".png"))
        return canvas.DrawRaster(DecodePng(job.ReadFile(file)), box);
      return DrawSvg(file, job.ReadFile(file), box);
    }

    // The path shrinks by the border on every side to keep the outline within the box: a side of
    // 100 with the default thickness has a border of 4 and a path of 92.
    const float border =
        layer["outline"] ? layer["thickness"].Number(0.04f) * std::min(box.x, box.y) : 0;
    if (layer["text"]) {
      TraceText(job, layer, box - 2 * border, canvas);
    } else if (layer["shape"]) {
      TraceShape(layer, box - 2 * border);
    } else {
      layer.Fail("a layer needs one of picture, file, svg, text and shape");
    }
    const Color color = ReadColor(layer["color"]);
    // The outline goes first and must preserve the path, because the fill then covers the stroke's
    // inner half and uses the path up.
    if (border > 0) StrokeOutline(ReadColor(layer["outline"]), border, color.a < 1);
    canvas.SetColor(color);
    cairo_fill(pen);
  }

  /// Half of a stroke lies inside the path, where a see-through fill would not cover it.
  void StrokeOutline(Color color, float width, bool clearInside) {
    // The group confines the clearing to the stroke, so what was drawn beneath stays. Popping it
    // also resets the operator.
    cairo_push_group(pen);
    canvas.SetColor(color);
    cairo_set_line_width(pen, 2 * width);
    cairo_stroke_preserve(pen);
    if (clearInside) {
      cairo_set_operator(pen, CAIRO_OPERATOR_CLEAR);
      cairo_fill_preserve(pen);
    }
    cairo_pop_group_to_source(pen);
    cairo_paint(pen);
  }

  void TraceShape(const Source& layer, Vec2 box) {
    const Source shape = layer["shape"];
    if (shape.IsList()) {
      for (const Source& corner : shape.Items()) {
        const Vec2 point = (ReadPair(corner) - 0.5f) * box;
        // Without a current point, the first line only moves there. Corners are fractions of the
        // box, so [0, 0] is its top left.
        cairo_line_to(pen, point.x, point.y);
      }
    } else if (shape.Text() == "circle") {
      cairo_save(pen);
      cairo_scale(pen, box.x / 2, box.y / 2);
      cairo_arc(pen, 0, 0, 1, 0, 2 * kPi);
      // The matrix is restored before any stroke, or the outline of an ellipse would vary in
      // width.
      cairo_restore(pen);
    } else if (shape.Text() == "box") {
      // Capped at half the shorter side, where the box becomes a pill.
      const float radius = std::min(layer["radius"].Number(0), 0.5f) * std::min(box.x, box.y);
      float angle = 0;
      // Starts at the bottom right, as y points down, and goes clockwise; cairo joins each arc to
      // the last with a straight side.
      for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 centre = corner * (box / 2.0f - radius);
        cairo_arc(pen, centre.x, centre.y, radius, angle, angle + kPi / 2);
        angle += kPi / 2;
      }
    } else {
      shape.Fail("the shapes are circle, box and a list of corners");
    }
    cairo_close_path(pen);
  }

  void Blend(const Source& layer) {
    // The colour changes work on the open group, so they must come before it is popped. If several
    // are given, each works on the result of the one before.
    if (layer["recolor"]) {
      canvas.Recolor(
          [hue = ReadColor(layer["recolor"])](Color from) { return WithHue(from, hue); });
    }
    if (layer["tint"]) {
      canvas.Recolor([tint = ReadColor(layer["tint"])](Color from) { return from * tint; });
    }
    if (layer["fill"]) {
      canvas.Recolor([fill = ReadColor(layer["fill"])](Color from) {
        // Multiplying the alphas keeps the silhouette and its soft edges while one colour replaces
        // all others.
        return fill.WithAlpha(fill.a * from.a);
      });
    }
    cairo_pop_group_to_source(pen);
    // The group's alpha now removes what lies beneath it, so its colours do not matter and an
    // opacity of 0.5 erases by half.
    if (layer["erase"].Flag()) cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint_with_alpha(pen, layer["opacity"].Number(1));
    // No save surrounds this step, so the operator would otherwise stay on for the layers that
    // follow.
    cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
  }

  Job& job;
  Canvas& canvas;
  cairo_t* const pen;
  /// The "colors" of the layers that are being drawn, outermost first.
  std::vector<Source> swaps;
  int depth = 0;
};

}  // namespace

Raster DrawPicture(Job& job, const Source& picture, int width, int height) {
  job.UseMaker("picture");
  Canvas canvas(width, height);
  cairo_translate(canvas.Pen(), width / 2.0, height / 2.0);
  Painter(job, canvas).Draw(picture, {width, height});
  return canvas.Pixels();
}

}  // namespace brinko::pack

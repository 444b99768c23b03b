/*
 * Draws pictures, corner lists or letters into a pixel raster, takes the opaque area as a
 * silhouette, traces that into contours and extrudes them into a mesh. Decals and shadows skip the
 * tracing and put a texture on a plain sheet. Silhouettes are handled in pixels with y pointing
 * up, and `Slab` turns the result into model units at the end. Rasters have y pointing down, so
 * rows are flipped where the two meet. A silhouette that leaves no contour ends in `Fail`, by way
 * of `BoundsOf`.
 */
#include "tools/pack/models/flat_shapes.h"

#include <fmt/format.h>

#include "tools/pack/models/description.h"
#include "tools/pack/models/extrusion.h"
#include "tools/pack/models/solids.h"
#include "tools/pack/pictures/picture.h"

namespace brinko::pack {
namespace {

constexpr int kSide = 320;
/// Pixels around a drawing, for its silhouette to grow into.
constexpr int kMargin = 14;
constexpr Color kWood = Color::Hex(0xEFCF9A);
/// At size 1. It makes a capital about 0.8 tall and 0.6 wide, with its middle on the origin.
constexpr float kLineHeight = 1.35f;

Raster DrawWithMargin(Job& job, const Source& picture, int width) {
  const Raster drawn = DrawPicture(job, picture, width - 2 * kMargin, kSide - 2 * kMargin);
  Raster raster(width, kSide);
  for (int y = 0; y < drawn.height; ++y) {
    std::copy_n(&drawn.At(0, y), drawn.width, &raster.At(kMargin, kMargin + y));
  }
  return raster;
}

// Pixels with an alpha below 112 count as empty, so the faint rim of the ink does not widen the
// shape. Row 0, the top of the raster, becomes the highest row of the silhouette.
Silhouette SilhouetteOf(const Raster& raster) {
  Silhouette silhouette(raster.width, raster.height);
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.At(x, y).a >= 112) silhouette.Fill(x, raster.height - 1 - y);
    }
  }
  return silhouette;
}

// Relies on `Fail` not returning, as `contours[0]` is read right after it. A contour in the list
// must hold at least one point.
Bounds BoundsOf(const std::vector<Contour>& contours, const Source& part) {
  if (contours.empty()) part.Fail("this draws nothing, or is too thin for its rounding");
  Bounds bounds{Vec3(contours[0][0], 0), Vec3(contours[0][0], 0)};
  for (const Contour& contour : contours) {
    for (Vec2 point : contour)
      bounds.Include(Vec3(point, 0));
  }
  return bounds;
}

/// `depth` is in model units; the rest is in pixels.
MeshData Slab(const std::vector<Contour>& contours, Vec3 origin, float unitsPerPixel, float depth,
              float bevel, Rim rim = Rim::Flat) {
  // The extrusion happens in pixels, so the depth is divided by the scale that the matrix then
  // applies to everything. The pixel at `origin` ends up at zero.
  MeshData slab;
  slab.Append(Extrude(contours, depth / unitsPerPixel, bevel, rim),
              ComposeMatrix(-origin * unitsPerPixel, kNoRotation, Vec3(unitsPerPixel)));
  return slab;
}

float LongerSide(const Bounds& bounds) {
  return std::max(bounds.Size().x, bounds.Size().y);
}

/// Draws the corners into a square, and gives that square in the part's own units.
Bounds DrawCorners(const Source& corners, Source& picture) {
  Contour points;
  for (const Source& corner : corners.Items())
    points.push_back(ReadVec2(corner));
  // Needs at least one corner, which `MakeOutline` checks before it calls this.
  const Bounds bounds = BoundsOf({points}, corners);
  const Vec3 half(LongerSide(bounds) / 2);
  const Bounds square{bounds.Center() - half, bounds.Center() + half};
  std::string list;
  for (Vec2 point : points) {
    // SVG counts y downwards, hence the 100 minus. Corners (0,0), (2,0), (2,1) get a square from
    // (0,-0.5) to (2,1.5), so (2,1) has the share (1, 0.75) and is written as "100,25".
    const Vec2 share = (point - Vec2(square.min)) / LongerSide(square);
    list += fmt::format("{},{} ", share.x * 100, 100 - share.y * 100);
  }
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><polygon points="{}"/></svg>)",
      list);
  picture = corners.MakeMap({{"svg", corners.MakeText(svg)}});
  return square;
}

}  // namespace

void MakeCutOut(Job& job, const Source& part, Figure::Piece& piece) {
  constexpr float kBevel = 5;
  Raster raster = DrawWithMargin(job, part["cutout"], kSide);
  Silhouette silhouette = SilhouetteOf(raster);
  // Growing further than is kept closes the cracks that no saw could follow.
  silhouette.Grow(10);
  silhouette.Grow(-8);
  const std::vector<Contour> contours = silhouette.Trace(0.7f);
  const Bounds bounds = BoundsOf(contours, part);
  const float size = part["size"].Number(1);
  // The bevel is counted on both sides, so that `size` is the longer side of the finished board
  // and not of its contour.
  piece.mesh = Slab(contours, bounds.Center(), size / (LongerSide(bounds) + 2 * kBevel),
                    part["depth"].Number(0.13f * size), kBevel);
  // They come in pixels of the square raster, and a texture wants shares of it.
  for (Vec2& uv : piece.mesh.uvs)
    uv /= kSide;

  const Color board = part["edge"] ? ReadColor(job, part["edge"]) : kWood;
  // Lays the picture over the board's colour: alpha 0 gives the board, 255 the paint. It must
  // follow `SilhouetteOf`, which reads the alpha that is set to 255 here.
  for (Pixel& pixel : raster.pixels) {
    const auto over = [&](float ground, float paint) {
      return static_cast<uint8_t>(RoundToInt(Lerp(ground * 255, paint, pixel.a / 255.0f)));
    };
    pixel = {over(board.r, pixel.r), over(board.g, pixel.g), over(board.b, pixel.b), 255};
  }
  piece.finish.texture = EncodePng(raster);
}

void MakeOutline(Job& job, const Source& part, Figure::Piece& piece) {
  Source picture = part["outline"];
  const bool hasCorners =
      picture.IsList() && !picture.Items().empty() && picture.Items()[0].IsList();
  const Bounds square = hasCorners ? DrawCorners(part["outline"], picture) : Bounds();
  Silhouette silhouette = SilhouetteOf(DrawWithMargin(job, picture, kSide));

  float unitsPerPixel = LongerSide(square) / (kSide - 2 * kMargin);
  Vec3 origin(kSide / 2, kSide / 2, 0);
  if (hasCorners) {
    // Puts the part's own zero, not the middle of the square, at the origin, so that corners stay
    // at the coordinates they were given.
    origin -= square.Center() / unitsPerPixel;
  } else {
    const Bounds ink = BoundsOf(silhouette.Trace(1), part);
    unitsPerPixel = part["size"].Number(1) / LongerSide(ink);
    origin = ink.Center();
  }
  const float depth = part["depth"].Number(0.1f);
  // From here on the bevel is in pixels. With depth 0.1 and a scale of 1/292, a third of the depth
  // is 0.033 and 8 pixels are 0.027, so the bevel is 8 pixels.
  const float bevel = part["round"].Number(std::min(depth / 3, 8 * unitsPerPixel)) / unitsPerPixel;
  // The contour ends one bevel inside the drawn shape, which leaves room for the bevel. Shrinking
  // half a bevel too far and growing back rounds the outer corners. With a bevel of 8 that is -12
  // and +4, and strokes thinner than 24 pixels vanish.
  silhouette.Grow(-1.5f * bevel);
  silhouette.Grow(0.5f * bevel);
  const std::vector<Contour> contours = silhouette.Trace(0.9f);
  // Called only for its check, since the shrinking may have left nothing.
  BoundsOf(contours, part);
  piece.mesh = Slab(contours, origin, unitsPerPixel, depth, bevel);
  piece.mesh.uvs.clear();
}

void MakeText(Job& job, const Source& part, Figure::Piece& piece) {
  constexpr float kBevel = 7;
  const Source text = part["text"];
  const Source layer = text.MakeMap({{"text", text},
                                     {"font", text.MakeText(part["font"].Text("bold"))},
                                     {"fit", text.MakeText("line")}});
  Silhouette silhouette = SilhouetteOf(DrawWithMargin(job, layer, kSide * Count(text.Text())));
  const std::vector<Contour> contours = silhouette.Trace(0.8f);
  const float size = part["size"].Number(1);
  const float unitsPerPixel = size * kLineHeight / (kSide - 2 * kMargin);
  // The height is the middle of the raster, not of the ink; centring the ink would lift words
  // without tall letters off the common baseline.
  const Vec3 origin(BoundsOf(contours, part).Center().x, kSide / 2, 0);
  piece.mesh =
      Slab(contours, origin, unitsPerPixel, part["depth"].Number(0.22f * size), kBevel, Rim::Plump);
  piece.mesh.uvs.clear();
}

void MakeDecal(Job& job, const Source& part, Figure::Piece& piece) {
  const Vec2 size = part["size"] ? ReadVec2(part["size"]) : Vec2(1);
  // The longer side gets 256 pixels: a size of (1, 0.5) gives 256 by 128.
  const Vec2 pixels = size * (256 / std::max(size.x, size.y));
  // A stuck sheet is bent vertex by vertex in parts.cpp, so it needs inner vertices to follow a
  // curve.
  piece.mesh = Sheet(size, part["stick"].Flag() ? 8 : 1);
  piece.finish.texture =
      EncodePng(DrawPicture(job, part["decal"], CeilToInt(pixels.x), CeilToInt(pixels.y)));
  piece.finish.sheer = true;
}

void MakeShadow(Job&, const Source& part, Figure::Piece& piece) {
  constexpr int kPixels = 48;
  Raster raster(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // Maps pixels 0 to 47 onto -1 to 1. The alpha is 90 up to a distance of 0.3 and reaches 0 at
      // 1, so the corners of the sheet stay clear.
      const float distance = glm::length(Vec2(x, y) * (2.0f / (kPixels - 1)) - 1.0f);
      raster.At(x, y) = {30, 25, 60,
                         static_cast<uint8_t>(90 * (1 - glm::smoothstep(0.3f, 1.0f, distance)))};
    }
  }
  piece.mesh.Append(Sheet(ReadVec2(part["shadow"]), 1), glm::mat4_cast(AngleAxis(-90, kRight)));
  // Replaces the whole finish, including whatever was set on it before.
  piece.finish = {.lit = false, .sheer = true, .texture = EncodePng(raster)};
}

}  // namespace brinko::pack

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/shape_style.h"
#include "platform/render/sprite.h"

namespace brinko {

/// What fills a shape. It is multiplied by the shape's colour.
struct Paint {
  /// Absent is plain white. One of the Alpha format (glyphs) is white with that coverage.
  Asset<Texture> texture;
  PaintMode mode = PaintMode::Normal;
  bool additive = false;
  /// Only its `surface` and named properties are used, for a special effect.
  Asset<Material> effect;

  bool operator==(const Paint&) const = default;
};

struct DrawVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color = kWhite;
};

struct RoundedShape {
  CornerRadii radii;
  /// Above zero, only a band of this width inside the edge is filled.
  float border = 0;
  /// The width over which the edge fades, half inside and half outside: a soft shadow is a shape
  /// with some softness, drawn a little lower. At zero the edge is crisp and anti-aliased.
  float softness = 0;
};

/// Flat things to draw, in order. Positions are local (y up) and go through the current transform;
/// both faces show. Neighbours with the same paint are drawn together.
class DrawList final {
 public:
  /// `pixelSize` is roughly how many world units a pixel covers where the list is drawn; `onScreen`
  /// for an overlay's list, whose world is the screen's pixels.
  explicit DrawList(float pixelSize = 1, bool onScreen = false)
      : pixelSize(pixelSize), onScreen(onScreen) {}

  /// From local units to the world, which for an overlay is screen pixels from the bottom left.
  void SetTransform(const Mat4& localToWorld);
  const Mat4& Transform() const { return transform; }
  /// Multiplies the alpha of all that follows, except the shapes of masks.
  void SetAlpha(float value) { alpha = value; }
  float Alpha() const { return alpha; }

  void AddQuad(const Rect& rect, Color color, const Paint& paint = {},
               const Rect& uv = kWholeTexture);
  /// Four vertices for each quad, in order around it.
  void AddQuads(std::span<const DrawVertex> corners, const Paint& paint = {});
  void AddTriangles(std::span<const DrawVertex> points, std::span<const uint32_t> triangles,
                    const Paint& paint = {});
  void AddRounded(const Rect& rect, const RoundedShape& shape, Color color, const Paint& paint = {},
                  const Rect& uv = kWholeTexture);
  /// Stretches the sprite between its borders, which are `unitsPerPixel` local units to a pixel and
  /// shrink where they do not fit. The texture of `paint` is ignored.
  void AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color,
                 Paint paint = {}, bool fillCenter = true);

  /// Until the matching `PopClip`, only what lies inside shows. Clips nest. An upright rectangle
  /// with square corners costs nothing.
  void PushClip(const Rect& rect, const CornerRadii& radii = {});
  /// A clip of any shape: what is added between these two is not shown, but its alpha becomes the
  /// clip. End it with `PopClip` too.
  void BeginMask();
  void EndMask();
  void PopClip();

  bool IsEmpty() const { return indices.empty(); }

  /// Of a rectangle that shows a picture of `texels`: one of the picture's own size in pixels, on
  /// whole pixels, about the same centre, where the list draws on the screen upright and unturned;
  /// else the rectangle as it is. A picture made for its place, as a 3D view's, then shows each of
  /// its texels on a pixel, as it was drawn.
  Rect OnWholePixels(const Rect& rect, Vec2 texels) const;
  /// The transform moved, where the list draws on the screen in its plane, so that `point` falls
  /// on the nearest whole pixel, turned and sized as it was; else the transform as it is. Of one
  /// place from frame to frame while that pixel stays the nearest, bit for bit, so that what drifts
  /// slowly draws the same until it has come a whole pixel on.
  Mat4 MovedOnWholePixels(Vec2 point) const;

  // What was recorded, for the code that draws it.

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    /// Of a rounded shape: the offset from its centre, and its half size.
    Vec4 box;
    Vec4 radii;
    /// Of a rounded shape: border and softness.
    Vec2 edge;
  };
  struct Command {
    enum class Kind { Plain, Rounded, ClipRect, BeginMask, EndMask, PopClip };

    Kind kind = Kind::Plain;
    Paint paint;
    int firstIndex = 0;
    int indexCount = 0;
  };

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  const std::vector<Command>& Commands() const { return commands; }

  // What some additions added, to add it again where all that decided it is the same.

  /// All that decides what an addition adds, beside what it is given.
  struct Settings {
    Mat4 transform{1};
    float alpha = 1;
    bool inMask = false;
    float pixelSize = 1;
    bool onScreen = false;

    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;

  /// Where the list stands, as `Since` takes it.
  struct Point {
    size_t vertices = 0;
    size_t indices = 0;
    size_t commands = 0;
    /// Of the last command: its indices, which the next shapes of its paint extend.
    int lastCount = 0;
  };
  Point Here() const;
  /// Shapes as they were added, with their paints in order.
  struct Recording {
    std::vector<Vertex> vertices;
    /// Among `vertices`.
    std::vector<uint32_t> indices;
    struct Run {
      Command::Kind kind = Command::Kind::Plain;
      Paint paint;
      int indexCount = 0;
    };
    std::vector<Run> runs;
  };
  /// What was added since `point`, into `recording`: false, and nothing kept, where that holds
  /// more than shapes, as clips and masks.
  bool Since(const Point& point, Recording& recording) const;
  /// Adds again what was recorded, as the additions that it was recorded from would add it under
  /// the same settings.
  void Add(const Recording& recording);

 private:
  Vertex& AddVertex(Vec3 position, Vec2 uv, Color color);
  void AddCorners(const Rect& rect, Color color, const Rect& uv);
  /// Joins the last four vertices.
  void CloseQuad(Command::Kind kind, const Paint& paint);
  void Extend(Command::Kind kind, const Paint& paint, int indexCount);
  void Mark(Command::Kind kind);
  bool Hides(Color color) const;
  bool IsUpright() const;
  bool ClearAtEdges(const Rect& rect, const Paint& paint, const Rect& uv) const;

  float pixelSize;
  bool onScreen = false;
  Mat4 transform{1};
  float alpha = 1;
  int openMasks = 0;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Command> commands;
};

}  // namespace brinko

#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace brinko {
namespace {

using Kind = DrawList::Command::Kind;

/// Of a rectangle, anticlockwise from the bottom left.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// In pixels. Below this, one more draw call costs more than shading the middle of a shape.
constexpr float kPlainMiddleArea = 80 * 80;

/// How far, along each axis, the middle of a round corner's arc lies inside the square corner.
constexpr float kArcInset = 0.3f;

}  // namespace

void DrawList::SetTransform(const Mat4& localToWorld) {
  transform = localToWorld;
}

Rect DrawList::OnWholePixels(const Rect& rect, Vec2 texels) const {
  const Vec2 scale(transform[0][0], transform[1][1]);
  const bool upright = transform[0][1] == 0 && transform[1][0] == 0 && transform[0][3] == 0 &&
                       transform[1][3] == 0 && transform[3][3] == 1;
  if (!onScreen || !upright || !(scale.x > 0) || !(scale.y > 0) || !(texels.x >= 1) ||
      !(texels.y >= 1))
    return rect;
  const Vec2 centre(transform * Vec4(rect.Center(), 0, 1));
  const Vec2 low = glm::round(centre - texels * 0.5f);
  return {(low - Vec2(transform[3])) / scale, texels / scale};
}

Mat4 DrawList::MovedOnWholePixels(Vec2 point) const {
  const bool flat =
      transform[0][3] == 0 && transform[1][3] == 0 && transform[2][3] == 0 && transform[3][3] == 1;
  if (!onScreen || !flat) return transform;
  // Where the point falls, less where the transform's move takes it: what stays the same while it
  // is only moved.
  const Vec2 turned = Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y;
  const Vec2 at = turned + Vec2(transform[3]);
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return transform;
  Mat4 moved = transform;
  moved[3].x = std::round(at.x) - turned.x;
  moved[3].y = std::round(at.y) - turned.y;
  return moved;
}

void DrawList::AddQuad(const Rect& rect, Color color, const Paint& paint, const Rect& uv) {
  if (Hides(color)) return;
  // The edges of a tilted rectangle need smoothing, unless its picture shows nothing near them.
  if (!IsUpright() && !ClearAtEdges(rect, paint, uv)) return AddRounded(rect, {}, color, paint, uv);
  AddCorners(rect, color, uv);
  CloseQuad(Kind::Plain, paint);
}

void DrawList::AddQuads(std::span<const DrawVertex> corners, const Paint& paint) {
  if (Hides(kWhite)) return;
  for (; corners.size() >= 4; corners = corners.subspan(4)) {
    for (const DrawVertex& corner : corners.first(4))
      AddVertex(corner.position, corner.uv, corner.color);
    CloseQuad(Kind::Plain, paint);
  }
}

void DrawList::AddTriangles(std::span<const DrawVertex> points, std::span<const uint32_t> triangles,
                            const Paint& paint) {
  triangles = triangles.first(triangles.size() / 3 * 3);
  if (Hides(kWhite) || triangles.empty()) return;
  if (const uint32_t last = std::ranges::max(triangles); last >= points.size()) {
    ThrowOutOfRange(last, Count(points));
  }
  for (uint32_t index : triangles)
    indices.push_back(vertices.size() + index);
  for (const DrawVertex& point : points)
    AddVertex(point.position, point.uv, point.color);
  Extend(Kind::Plain, paint, Count(triangles));
}

void DrawList::AddRounded(const Rect& rect, const RoundedShape& shape, Color color,
                          const Paint& paint, const Rect& uv) {
  const Vec2 half = glm::abs(rect.size) * 0.5f;
  const Vec2 scale(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])));
  if (Hides(color) || !(half.x * scale.x > 0 && half.y * scale.y > 0)) return;

  const auto& [topLeft, topRight, bottomRight, bottomLeft] = shape.radii;
  const Vec4 radii =
      glm::clamp(Vec4(topLeft, topRight, bottomRight, bottomLeft), 0.0f, std::min(half.x, half.y));
  const Vec2 pixel = pixelSize / scale;
  const Vec2 fringe = pixel + shape.softness * 0.5f;
  const auto addCorners = [&](Vec2 reach) {
    for (Vec2 corner : kCorners) {
      const Vec2 offset = (corner * 2.0f - 1.0f) * reach;
      Vertex& vertex = AddVertex(Vec3(rect.Center() + offset, 0),
                                 uv.Center() + offset / rect.size * uv.size, color);
      vertex.box = Vec4(offset, half);
      vertex.radii = radii;
      vertex.edge = {shape.border, shape.softness};
    }
  };
  const uint32_t outer = vertices.size();
  addCorners(half + fringe);

  const float roundest = std::max({radii.x, radii.y, radii.z, radii.w});
  const Vec2 middle =
      glm::max(half - fringe - roundest * kArcInset - std::max(shape.border, 0.0f), 0.0f);
  if (4 * middle.x * middle.y < kPlainMiddleArea * pixel.x * pixel.y)
    return CloseQuad(Kind::Rounded, paint);

  const uint32_t inner = vertices.size();
  addCorners(middle);
  for (uint32_t side = 0; side < 4; ++side) {
    const uint32_t next = (side + 1) % 4;
    indices.insert(indices.end(), {outer + side, outer + next, inner + next, outer + side,
                                   inner + next, inner + side});
  }
  Extend(Kind::Rounded, paint, 24);
  if (shape.border <= 0) CloseQuad(Kind::Plain, paint);
}

void DrawList::AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color,
                         Paint paint, bool fillCenter) {
  if (Hides(color)) return;
  paint.texture = sprite.texture;
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  const Vec2 scale = glm::min(Vec2(unitsPerPixel), rect.size / glm::max(low + high, 1e-6f));
  const std::array at{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
  const Rect uv = sprite.Uv();
  const Vec2 texels = sprite.texture->Size();
  const std::array uvs{uv.min, uv.min + low / texels, uv.Max() - high / texels, uv.Max()};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      for (Vec2 corner : kCorners) {
        const int x = column + static_cast<int>(corner.x);
        const int y = row + static_cast<int>(corner.y);
        AddVertex({at[x].x, at[y].y, 0}, {uvs[x].x, uvs[y].y}, color);
      }
      CloseQuad(Kind::Plain, paint);
    }
  }
}

void DrawList::PushClip(const Rect& rect, const CornerRadii& radii) {
  if (radii == CornerRadii{} && IsUpright()) {
    AddCorners(rect, kWhite, kWholeTexture);
    CloseQuad(Kind::ClipRect, {});
    return;
  }
  BeginMask();
  AddRounded(rect, {radii}, kWhite);
  EndMask();
}

void DrawList::BeginMask() {
  ++openMasks;
  Mark(Kind::BeginMask);
}

void DrawList::EndMask() {
  --openMasks;
  Mark(Kind::EndMask);
}

void DrawList::PopClip() {
  Mark(Kind::PopClip);
}

DrawList::Vertex& DrawList::AddVertex(Vec3 position, Vec2 uv, Color color) {
  color.a = Clamp01(openMasks > 0 ? color.a : color.a * alpha);
  return vertices.emplace_back(Vertex{Vec3(transform * Vec4(position, 1)), uv, color});
}

void DrawList::AddCorners(const Rect& rect, Color color, const Rect& uv) {
  for (Vec2 corner : kCorners) {
    AddVertex(Vec3(rect.min + corner * rect.size, 0), uv.min + corner * uv.size, color);
  }
}

void DrawList::CloseQuad(Kind kind, const Paint& paint) {
  const uint32_t first = vertices.size() - 4;
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  Extend(kind, paint, 6);
}

void DrawList::Extend(Kind kind, const Paint& paint, int indexCount) {
  // Lists are made before any is drawn, so a frame's new pictures are decoded side by side.
  if (paint.texture) paint.texture->DecodeAhead(true);
  if (commands.empty() || kind == Kind::ClipRect || commands.back().kind != kind ||
      commands.back().paint != paint) {
    commands.push_back({kind, paint, Count(indices) - indexCount});
  }
  commands.back().indexCount += indexCount;
}

void DrawList::Mark(Kind kind) {
  commands.push_back({.kind = kind, .firstIndex = Count(indices)});
}

DrawList::Settings DrawList::CurrentSettings() const {
  return {transform, alpha, openMasks > 0, pixelSize, onScreen};
}

DrawList::Point DrawList::Here() const {
  return {vertices.size(), indices.size(), commands.size(),
          commands.empty() ? 0 : commands.back().indexCount};
}

bool DrawList::Since(const Point& point, Recording& recording) const {
  recording.vertices.assign(vertices.begin() + static_cast<ptrdiff_t>(point.vertices),
                            vertices.end());
  recording.indices.clear();
  for (size_t at = point.indices; at < indices.size(); ++at) {
    if (indices[at] < point.vertices) return false;
    recording.indices.push_back(indices[at] - static_cast<uint32_t>(point.vertices));
  }
  recording.runs.clear();
  const auto add = [&](const Command& command, int indexCount) {
    if (command.kind != Kind::Plain && command.kind != Kind::Rounded) return false;
    recording.runs.push_back({command.kind, command.paint, indexCount});
    return true;
  };
  // The first shapes may have extended the command before.
  if (point.commands > 0) {
    const Command& before = commands[point.commands - 1];
    if (before.indexCount > point.lastCount && !add(before, before.indexCount - point.lastCount))
      return false;
  }
  for (size_t index = point.commands; index < commands.size(); ++index) {
    if (!add(commands[index], commands[index].indexCount)) return false;
  }
  return true;
}

void DrawList::Add(const Recording& recording) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), recording.vertices.begin(), recording.vertices.end());
  size_t at = 0;
  for (const Recording::Run& run : recording.runs) {
    for (int each = 0; each < run.indexCount; ++each)
      indices.push_back(first + recording.indices[at++]);
    Extend(run.kind, run.paint, run.indexCount);
  }
}

bool DrawList::Hides(Color color) const {
  return color.a <= 0 || (alpha <= 0 && openMasks == 0);
}

/// Of a tilted rectangle on the screen that shows the whole of a picture: whether the texels that
/// the pixels within one of its edges sample, on each level of the picture that they may sample,
/// are all clear, so that it paints the same with its edges smoothed as without. A toy or an icon
/// on a clear ground that swings is most often such a one.
bool DrawList::ClearAtEdges(const Rect& rect, const Paint& paint, const Rect& uv) const {
  const Texture* picture = paint.texture.Get();
  if (!onScreen || !picture || paint.effect || picture->wrap != Texture::Wrap::Clamp) return false;
  // Smoothed, the edges sample beyond the part of an atlas that it shows, within the texture.
  if (glm::abs(uv.size) != Vec2(1) || glm::min(uv.min, uv.Max()) != Vec2(0)) return false;
  const int border = picture->ClearBorder();
  if (border == 0) return false;
  // On the screen, whatever way it turns out of it.
  const Vec2 pixels =
      glm::abs(rect.size) * Vec2(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
  if (!(pixels.x > 0 && pixels.y > 0)) return false;
  const double spans =
      std::max(picture->Width() / double(pixels.x), picture->Height() / double(pixels.y));
  int low = 0;
  int high = 0;
  if (picture->mipmaps && spans > 1) {
    low = static_cast<int>(std::floor(std::log2(spans)));
    high = static_cast<int>(std::ceil(std::log2(spans)));
  }
  for (int level = low; level <= high; ++level) {
    if (level >= 16) return false;
    // A pixel's width in texels of the level, whose texels each blend some of the level above.
    const double texels = spans / (1 << level);
    const int clear = (border >> level) - (level > 0 ? 1 : 0);
    // A pixel within one of an edge samples up to half a texel beyond its centre, and smoothing
    // fades only pixels within half a pixel of it.
    if (clear < static_cast<int>(std::floor(texels + 0.5)) + 1) return false;
  }
  return true;
}

bool DrawList::IsUpright() const {
  const Vec3 across = glm::abs(Vec3(transform[0]));
  const Vec3 up = glm::abs(Vec3(transform[1]));
  return across.y + across.z <= across.x * 1e-4f && up.x + up.z <= up.y * 1e-4f;
}

}  // namespace brinko

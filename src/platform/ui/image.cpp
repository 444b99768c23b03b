/*
 * Paints a sprite, a texture or a plain colour, with the sprite going before the texture. Draw and
 * DrawShape differ in paint and blur and meet in DrawFilled, which fits the picture, moves it onto
 * whole pixels and clips it to the fill amount; DrawWhole then picks one way to paint it. PushClip
 * skips DrawFilled, so a mask takes no notice of the fill amount.
 */
#include "platform/ui/image.h"

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"

namespace brinko {
namespace {

/// A fan around the centre that reaches past every corner of `area`.
void AddSector(DrawList& list, const Rect& area, float startDegrees, float sweepDegrees) {
  constexpr int kWedges = 6;
  // The whole diagonal is twice the way to a corner. That much is needed because a wedge's outer
  // edge is straight: over 60 degrees it dips to 0.87 of the reach, still beyond the corner at
  // 0.5.
  const float reach = glm::length(area.size);
  std::vector<DrawVertex> points{{.position = Vec3(area.Center(), 0)}};
  std::vector<uint32_t> triangles;
  for (uint32_t edge = 0; edge <= kWedges; ++edge) {
    const float angle = (startDegrees + sweepDegrees * edge / kWedges) * kDegToRad;
    // Sine for x and cosine for y put 0 degrees at the top and make angles grow clockwise; a
    // negative sweep runs the other way.
    points.push_back(
        {.position = Vec3(area.Center() + Vec2(std::sin(angle), std::cos(angle)) * reach, 0)});
    if (edge > 0) triangles.insert(triangles.end(), {0, edge, edge + 1});
  }
  list.AddTriangles(points, triangles);
}

}  // namespace

Asset<Texture> Image::ShownTexture() const {
  return sprite ? sprite->texture : texture;
}

Rect Image::ShownUv() const {
  return sprite ? sprite->Uv() : uv;
}

Vec2 Image::PictureSize() const {
  if (sprite) return sprite->rect.size;
  // A `uv` of negative size mirrors the picture, and its size must still come out positive.
  return texture ? texture->Size() * glm::abs(uv.size) : Vec2(0);
}

Rect Image::PictureRect(const Rect& rect) const {
  const Vec2 picture = PictureSize();
  if (!preserveAspect || picture.x <= 0 || picture.y <= 0) return rect;
  // A picture of 200 by 100 in a square of 100 is scaled by 0.5 to 100 by 50. The pivot shares out
  // the 50 left over: at 0.5, half goes below and half above.
  const Vec2 size = picture * std::min(rect.size.x / picture.x, rect.size.y / picture.y);
  return {rect.min + (rect.size - size) * object->Rect().Pivot(), size};
}

void Image::Draw(DrawList& list, const Rect& rect, Color shade) {
  DrawFilled(list, rect, shade, {ShownTexture(), mode, additive, effect}, softness);
}

void Image::DrawShape(DrawList& list, const Rect& rect, Color shade, float blur) {
  if (const Asset<Texture> shown = ShownTexture()) {
    DrawFilled(list, rect, shade, {shown, PaintMode::Silhouette}, softness);
  } else {
    DrawFilled(list, rect, shade, {}, softness + blur);
  }
}

void Image::DrawFilled(DrawList& list, const Rect& rect, Color shade, const Paint& paint,
                       float blur) const {
  if (fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (preserveAspect && !paint.texture) return;
  const Rect area = PictureRect(rect);
  // Kept so that the caller's transform can be put back at the end. The move to whole pixels comes
  // before the fill clip, so that clip and picture move together.
  const Mat4 placed = list.Transform();
  if (onWholePixels) list.SetTransform(list.MovedOnWholePixels(area.Center()));
  if (fillAmount < 1) PushFillClip(list, area);
  DrawWhole(list, area, shade, paint, blur);
  if (fillAmount < 1) list.PopClip();
  list.SetTransform(placed);
}

void Image::DrawWhole(DrawList& list, const Rect& area, Color shade, const Paint& paint,
                      float blur) const {
  // The first match wins: a sprite with a border takes no radii, border width or blur, and
  // rounding or blur rules out `texelsOnPixels`.
  if (sprite && sprite->border != SpriteBorder{}) {
    list.AddSliced(area, *sprite, sliceScale, shade, paint);
  } else if (radii != CornerRadii{} || borderWidth > 0 || blur > 0) {
    list.AddRounded(area, {radii, borderWidth, blur}, shade, paint, ShownUv());
  } else if (texelsOnPixels && paint.texture && !sprite) {
    list.AddQuad(list.OnWholePixels(area, PictureSize()), shade, paint, ShownUv());
  } else {
    list.AddQuad(area, shade, paint, ShownUv());
  }
}

void Image::PushFillClip(DrawList& list, const Rect& area) const {
  using enum FillMethod;
  if (fillMethod == Clockwise || fillMethod == Anticlockwise) {
    list.BeginMask();
    AddSector(list, area, fillStartAngle, fillAmount * (fillMethod == Clockwise ? 360 : -360));
    list.EndMask();
    return;
  }
  const int axis = fillMethod == LeftToRight || fillMethod == RightToLeft ? 0 : 1;
  Rect shown = area;
  shown.size[axis] *= fillAmount;
  // These two keep the far edge in place: at a fill of 0.3, an area 100 wide shows 30, moved along
  // by 70. On the other axis the sizes are equal, so nothing moves.
  if (fillMethod == RightToLeft || fillMethod == TopToBottom) shown.min += area.size - shown.size;
  list.PushClip(shown);
}

void Image::PushClip(DrawList& list, const Rect& rect) {
  if (!ShownTexture()) {
    list.PushClip(rect, radii);
    return;
  }
  list.BeginMask();
  DrawWhole(list, PictureRect(rect), kWhite, {ShownTexture()}, 0);
  list.EndMask();
}

bool Image::Covers(const Rect& rect, Vec2 point) const {
  const Asset<Texture> shown = ShownTexture();
  if (alphaHitThreshold <= 0 || !shown) return true;
  const Rect area = PictureRect(rect);
  // The margins that `preserveAspect` leaves around the picture let touches through as well.
  if (!area.Contains(point)) return false;
  const Rect part = ShownUv();
  // Carries the point over by its share of the area: a quarter of the way across the picture reads
  // a quarter of the way across the shown part of the texture.
  return shown->Sample(part.min + (point - area.min) / area.size * part.size).a >=
         alphaHitThreshold;
}

}  // namespace brinko

#pragma once

#include "platform/base/asset.h"
#include "platform/render/shape_style.h"
#include "platform/ui/graphic.h"

namespace brinko {

class Material;
struct Paint;
class Sprite;
class Texture;

enum class FillMethod {
  LeftToRight,
  RightToLeft,
  BottomToTop,
  TopToBottom,
  Clockwise,
  Anticlockwise
};

/// A picture or a plain colour, with square or rounded corners. A sprite with a border is sliced.
/// For a shadow or an outline, add the components of effects.h.
class Image final : public Graphic {
 public:
  Image() = default;
  explicit Image(Color fill) { color = fill; }
  explicit Image(Asset<Sprite> picture) : sprite(std::move(picture)) {}

  Asset<Sprite> sprite;
  /// Shown when there is no sprite: a painted picture, a camera's target, a video.
  Asset<Texture> texture;
  /// The part of `texture` that shows.
  Rect uv = kWholeTexture;
  /// Fits the picture inside the rectangle, around the pivot, in place of stretching it. Such an
  /// image is a slot for a picture, and shows nothing while it has none.
  bool preserveAspect = false;
  /// The size of a pixel of a sliced sprite's border, in canvas units.
  float sliceScale = 1.0f / 3;

  PaintMode mode = PaintMode::Normal;
  bool additive = false;
  /// See `Paint::effect`.
  Asset<Material> effect;

  CornerRadii radii;
  /// Above zero, only a band of this width inside the edge is drawn.
  float borderWidth = 0;
  /// The width over which the edge fades.
  float softness = 0;

  /// The share that shows, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::LeftToRight;
  /// Where a radial fill starts, in degrees clockwise from the top.
  float fillStartAngle = 0;

  /// Above zero, touches pass through where the picture's alpha is lower.
  float alphaHitThreshold = 0;
  /// Shows a texture made for this place, as a 3D view's target, on the screen at its own size,
  /// on whole pixels: a texel on each pixel, copied rather than blended from four.
  bool texelsOnPixels = false;
  /// Placed with its middle on the nearest whole pixel of the screen, turned or not: a picture that
  /// drifts slowly, as a bobbing toy does, is painted again only as it comes a whole pixel on, not
  /// in each frame for a fraction of one. It stands at most half a pixel from its place.
  bool onWholePixels = false;

  void SetRadius(float radius) { radii = CornerRadii::All(radius); }
  /// In pixels; zero with no picture.
  Vec2 PictureSize() const;

  void Draw(DrawList& list, const Rect& rect, Color shade) override;
  void DrawShape(DrawList& list, const Rect& rect, Color shade, float blur) override;
  void PushClip(DrawList& list, const Rect& rect) override;
  bool Covers(const Rect& rect, Vec2 point) const override;

 private:
  Asset<Texture> ShownTexture() const;
  Rect ShownUv() const;
  Rect PictureRect(const Rect& rect) const;
  void DrawFilled(DrawList& list, const Rect& rect, Color shade, const Paint& paint,
                  float blur) const;
  void DrawWhole(DrawList& list, const Rect& area, Color shade, const Paint& paint,
                 float blur) const;
  void PushFillClip(DrawList& list, const Rect& area) const;
};

}  // namespace brinko

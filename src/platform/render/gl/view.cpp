/*
 * Projects points through the view's matrix to a box in pixels, and rounds boxes to whole pixels
 * within the viewport.
 */
#include "platform/render/gl/view.h"

namespace brinko::gl {

Rect View::BoxAround(std::span<const Vec3> points) const {
  return BoxAround(points, Mat4(1));
}

Rect View::BoxAround(std::span<const Vec3> points, const Mat4& toWorld) const {
  const Rect whole{Vec2(viewport.x, viewport.y), Vec2(viewport.width, viewport.height)};
  const Mat4 toClip = worldToClip * toWorld;
  Vec2 low(1);
  Vec2 high(-1);
  for (Vec3 point : points) {
    const Vec4 clip = toClip * Vec4(point, 1);
    // Negated, so that a w that is not a number also gives the whole viewport.
    if (!(clip.w > 0)) return whole;
    const Vec2 flat = glm::clamp(Vec2(clip) / clip.w, -1.0f, 1.0f);
    low = glm::min(low, flat);
    high = glm::max(high, flat);
  }
  return {whole.min + (low + 1.0f) * 0.5f * whole.size,
          glm::max(high - low, 0.0f) * 0.5f * whole.size};
}

PixelRect View::Touched(const Rect& box, int margin) const {
  // The half pixel makes partly covered pixels count: with no margin, 2.2 to 3.1 widens to 1.7 to
  // 3.6, which rounds to pixels 2 and 3.
  const Vec2 reach(margin + 0.5f);
  return Snapped({box.min - reach, box.size + reach * 2.0f}).Intersection(viewport);
}

PixelRect Snapped(const Rect& box) {
  const int left = RoundToInt(box.min.x);
  const int bottom = RoundToInt(box.min.y);
  return {left, bottom, RoundToInt(box.Max().x) - left, RoundToInt(box.Max().y) - bottom};
}

}  // namespace brinko::gl

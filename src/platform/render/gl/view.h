#pragma once

#include <span>

#include "platform/render/gl/device.h"

namespace brinko::gl {

/// Where a pass draws, and from what point of view.
struct View {
  Device& device;
  const Target& target;
  PixelRect viewport;
  Mat4 worldToClip;
  /// For passes that neither test nor write depth.
  bool withDepth = true;
  /// Each mesh small in the view is drawn with the triangles that its size needs
  /// (`Camera::simplifies`).
  bool simplifies = false;

  void Bind() const { target.Bind(viewport, withDepth); }
  /// The box, in pixels, around points of the world; the whole viewport if one is behind the eye.
  Rect BoxAround(std::span<const Vec3> points) const;
  /// The same, of points that `toWorld` takes into the world.
  Rect BoxAround(std::span<const Vec3> points, const Mat4& toWorld) const;
  /// The pixels of the viewport that the box touches, with a margin.
  PixelRect Touched(const Rect& box, int margin) const;
};

/// The pixels whose centres lie within the box.
PixelRect Snapped(const Rect& box);

}  // namespace brinko::gl

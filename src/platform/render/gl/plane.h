#pragma once

#include <array>

namespace brinko::gl {

/// A point of the screen, in pixels, where a triangle's corner falls.
struct Corner {
  double x = 0;
  double y = 0;
};

/// A value that varies linearly over a triangle of the flat overlay: at the pixel point (x, y),
/// `at + x * dx + y * dy`.
struct Plane {
  double at = 0;
  double dx = 0;
  double dy = 0;

  double At(double x, double y) const { return at + x * dx + y * dy; }
};

/// The plane that takes each of the values at its corner of the triangle.
inline Plane PlaneThrough(const std::array<Corner, 3>& corners,
                          const std::array<double, 3>& values) {
  const double ax = corners[1].x - corners[0].x;
  const double ay = corners[1].y - corners[0].y;
  const double bx = corners[2].x - corners[0].x;
  const double by = corners[2].y - corners[0].y;
  const double det = ax * by - bx * ay;
  const double va = values[1] - values[0];
  const double vb = values[2] - values[0];
  Plane plane;
  plane.dx = (va * by - vb * ay) / det;
  plane.dy = (vb * ax - va * bx) / det;
  plane.at = values[0] - corners[0].x * plane.dx - corners[0].y * plane.dy;
  return plane;
}

}  // namespace brinko::gl

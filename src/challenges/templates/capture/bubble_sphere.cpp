/*
 * Spreads directions over a sphere by normalising the points of a square grid on each cube face.
 */
#include "challenges/templates/capture/bubble_sphere.h"

namespace brinko::capture {

std::vector<Vec3> SphereSlots(int count) {
  constexpr int kFaces = 6;
  int resolution = 1;
  while (kFaces * resolution * resolution < count)
    ++resolution;

  // Stays strictly between -1 and 1, so no two faces share a point: a resolution of 2 gives -1/3
  // and 1/3.
  const auto across = [&](int step) {
    return static_cast<float>(step + 1) / static_cast<float>(resolution + 1) * 2 - 1;
  };
  std::vector<Vec3> slots;
  for (int face = 0; face < kFaces; ++face) {
    for (int cell = 0; cell < resolution * resolution; ++cell) {
      Vec3 point{0};
      point[face % 3] = face < 3 ? 1 : -1;
      point[(face + 1) % 3] = across(cell / resolution);
      point[(face + 2) % 3] = across(cell % resolution);
      slots.push_back(Normalized(point));
    }
  }
  return slots;
}

}  // namespace brinko::capture

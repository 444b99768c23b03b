#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace brinko {

/// An unlit ribbon through points that always faces the camera. Its widths are in world units, and
/// its material's texture is stretched along it.
class LineRenderer final : public Renderer {
 public:
  /// Throws when there is no such point.
  void SetPosition(int index, Vec3 position) { At(points, index) = position; }
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  Bounds WorldBounds() const override;
  void Draw(RenderQueue& queue) override;

  std::vector<Vec3> points{Vec3(0), Vec3(0)};
  /// Off makes the points local to the object.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;

 private:
  /// Without repeats.
  std::vector<Vec3> WorldPoints() const;
};

}  // namespace brinko

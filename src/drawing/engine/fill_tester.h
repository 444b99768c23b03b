#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace brinko {

/// Judges colouring by regions on a small grid: the template is reduced to a few colours, each grid
/// pixel is labelled with the colour that the template wants there, and painting with a colour
/// counts the grid pixels that carry the colour asked for. It keeps colour indices only.
class DFillTester final {
 public:
  /// A grid of w by h, painted with a pen of radius bw grid pixels.
  DFillTester(int w, int h, float bw);

  /// Builds the palette and the labels from the template.
  void SetTexture(const Texture& texture);
  /// Paints with the palette entry nearest to the colour.
  void SetColor(Color c);
  /// Nothing painted: only the pixels that the template leaves blank are right.
  void Clear();
  /// In canvas units.
  void DrawLineF(Vec2 a, Vec2 b);
  /// In grid pixels; a hard edge at `p_w` - 1 from the segment.
  void DrawLine(Vec2 a, Vec2 b);
  /// The share of grid pixels that are right, from 0 to 1.
  float getCalif() const;
  std::vector<Color> getColors() const;
  static float dis(Color a, Color b);

  std::vector<int> pixels;
  std::vector<int> image_pixels;
  int w;
  int h;
  float p_w;
  int pen_color = 0;
  float th = 0.3f;
  std::vector<Color> colors;
  int valid_pixels = 0;
  int blank_pixels = 0;

 private:
  int Nearest(Color c) const;
  void Paint(size_t index);
};

}  // namespace brinko

#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace brinko {

/// A white mask painted into the alpha of a picture, shown by the image on the same object and
/// tinted by its colour: changing the tint recolours everything drawn so far. Positions are in
/// canvas units, (0, 0) the bottom left corner and (1, 1) the top right one.
///
///     canvas.Init(256, 256);
///     canvas.SetColor(kBlue);
///     canvas.DrawLineF({0.2f, 0.2f, 0}, {0.8f, 0.8f, 0});
///     base.Blit(canvas);
class RTCanvas final : public Component {
 public:
  int w = 256;
  int h = 256;
  /// The half-width of the brush, as a share of the canvas's side.
  float thick = 0.1f;
  /// Stamps for each stamp radius along a stamped line.
  int subsamples = 2;
  /// The stamp's radii in pixels, from `thick`.
  int W = 12;
  int H = 12;
  int stamp_S = 0;
  std::vector<float> stamp_pattern;
  std::vector<Pixel> pixels;
  Asset<Texture> tex;
  bool started = false;

  /// Once; a second call only warns.
  void Init(int width, int height);
  /// At the size that the image's rectangle has on the screen.
  void Init();
  void SetColor(Color c);
  /// Throws before `Init`.
  void Clear();
  Vec2 cvt(Vec2 p) const { return {p.x * static_cast<float>(w), p.y * static_cast<float>(h)}; }
  /// A frame's drawing goes between these.
  void Begin() {}
  void End() {}

  /// A smooth capsule; z is not used.
  void DrawLineF(Vec3 a, Vec3 b);
  /// The same in pixels.
  void DrawLine(float x0, float y0, float x1, float y1);
  /// A line of stamps of the round brush.
  void DrawLine(Vec2 a, Vec2 b);
  void drawLine(int x0, int y0, int x1, int y1);
  void DrawStamp(int x, int y);
  /// Keeps, in each pixel, the more covered of the two. Both canvases have one size.
  void Blit(const RTCanvas& other);

  /// The alpha of a pixel, for whoever checks what was drawn.
  uint8_t AlphaAt(int x, int y) const { return pixels[static_cast<size_t>(x + y * w)].a; }

  void LateUpdate() override;

 private:
  void Blend(int x, int y, float coverage);
};

}  // namespace brinko

/*
 * Keeps a drawing as alpha values in a pixel array and sends the array to a texture once a frame.
 * Init sizes the array, works out the soft round stamp and hands the texture to the image, and
 * drawing relies on it having run. Lines come in two kinds, a capsule measured by each pixel's
 * distance and a row of stamps. Both end in Blend, which changes nothing but alpha, and LateUpdate
 * makes the result visible.
 */
#include "drawing/surfaces/render_texture_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/render/shape_style.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brinko {

void RTCanvas::Init(int width, int height) {
  if (started) {
    LogWarning("double init");
    return;
  }
  w = std::max(width, 1);
  h = std::max(height, 1);
  started = true;
  tex = MakeAsset<Texture>(w, h);
  tex->name = object->name;
  // A brush thinner than a pixel would leave the stamp without a radius to divide by.
  W = std::max(static_cast<int>(thick * static_cast<float>(w)), 1);
  H = std::max(static_cast<int>(thick * static_cast<float>(h)), 1);
  // Width 256 and `thick` 0.1 give a radius of 25 and rows of 51 cells: the centre and 25 on each
  // side.
  stamp_S = 2 * W + 1;
  stamp_pattern.assign(static_cast<size_t>(stamp_S * (2 * H + 1)), 0);
  for (int j = -H; j <= H; ++j) {
    for (int i = -W; i <= W; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(W);
      const float v = static_cast<float>(j) / static_cast<float>(H);
      const float r2 = u * u + v * v;
      // Coverage is 1 in the centre, 0.94 at half the radius and 0 at the rim and in the corners.
      stamp_pattern[static_cast<size_t>((i + W) + stamp_S * (j + H))] = std::max(0.0f, 1 - r2 * r2);
    }
  }
  pixels.assign(static_cast<size_t>(w * h), Pixel{255, 255, 255, 0});
  tex->SetPixels(pixels);
  if (Ref<Image> image = object->Get<Image>()) {
    image->sprite = nullptr;
    image->effect = nullptr;
    image->texture = tex;
    image->uv = kWholeTexture;
  }
}

// Without a root canvas the rectangle's size is taken as pixels. A rectangle of no size still
// gives one pixel, by the lower bound in the other Init.
void RTCanvas::Init() {
  const Ref<Canvas> root = Canvas::RootOf(*object);
  const float scale = root ? root->PixelsPerUnit() : 1;
  const Vec2 size = object->Rect().Size() * scale;
  Init(static_cast<int>(size.x), static_cast<int>(size.y));
}

void RTCanvas::SetColor(Color c) {
  if (Ref<Image> image = object->Get<Image>()) image->color = c;
}

void RTCanvas::Clear() {
  if (!started) throw std::logic_error("clear called before start");
  for (Pixel& pixel : pixels)
    pixel.a = 0;
}

void RTCanvas::Blend(int x, int y, float coverage) {
  Pixel& pixel = pixels[static_cast<size_t>(x + y * w)];
  pixel.a = static_cast<uint8_t>(coverage * 255 + (1 - coverage) * pixel.a);
}

void RTCanvas::DrawLineF(Vec3 a, Vec3 b) {
  const auto fw = static_cast<float>(w);
  const auto fh = static_cast<float>(h);
  DrawLine(static_cast<float>(static_cast<int>(a.x * fw)),
           static_cast<float>(static_cast<int>(a.y * fh)),
           static_cast<float>(static_cast<int>(b.x * fw)),
           static_cast<float>(static_cast<int>(b.y * fh)));
}

void RTCanvas::DrawLine(float x0, float y0, float x1, float y1) {
  const Vec2 a(x0, y0);
  const Vec2 d(x1 - x0, y1 - y0);
  const float r = thick * static_cast<float>(h);
  const int left = std::max(static_cast<int>(std::floor(std::min(x0, x1) - r)), 0);
  const int right = std::min(static_cast<int>(std::ceil(std::max(x0, x1) + r)), w - 1);
  const int bottom = std::max(static_cast<int>(std::floor(std::min(y0, y1) - r)), 0);
  const int top = std::min(static_cast<int>(std::ceil(std::max(y0, y1) + r)), h - 1);
  const float lengthSquared = glm::dot(d, d);
  // A line of no length would divide by zero; with 1 here t is 0 and a round dot is drawn.
  const float denominator = lengthSquared == 0 ? 1 : lengthSquared;
  for (int j = bottom; j <= top; ++j) {
    for (int i = left; i <= right; ++i) {
      const Vec2 p(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
      const float t = Clamp01(glm::dot(p - a, d) / denominator);
      const float dist = glm::length(p - (a + t * d));
      // Coverage falls from 1 to 0 over one pixel across the edge: with r = 10, a distance of 9.5
      // gives 1, 10 gives 0.5 and 10.5 gives 0.
      const float c = 1 - (dist - r + 0.5f);
      if (c > 0) Blend(i, j, Clamp01(c));
    }
  }
}

void RTCanvas::DrawLine(Vec2 a, Vec2 b) {
  const auto fw = static_cast<float>(w);
  const auto fh = static_cast<float>(h);
  drawLine(static_cast<int>(a.x * fw), static_cast<int>(a.y * fh), static_cast<int>(b.x * fw),
           static_cast<int>(b.y * fh));
}

void RTCanvas::drawLine(int x0, int y0, int x1, int y1) {
  const Vec2 d(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0));
  // With a radius of 25 and 2 subsamples, 100 pixels give n = 8: nine stamps, 12.5 pixels apart. A
  // very short line gives n = 0 and one stamp.
  const int n =
      static_cast<int>(glm::length(d) / static_cast<float>(W) * static_cast<float>(subsamples));
  for (int k = 0; k <= n; ++k) {
    const float t = n == 0 ? 0 : static_cast<float>(k) / static_cast<float>(n);
    DrawStamp(static_cast<int>(static_cast<float>(x0) + t * d.x),
              static_cast<int>(static_cast<float>(y0) + t * d.y));
  }
}

void RTCanvas::DrawStamp(int x, int y) {
  for (int j = std::max(0, y - H); j <= std::min(h - 1, y + H); ++j) {
    for (int i = std::max(0, x - W); i <= std::min(w - 1, x + W); ++i) {
      Blend(i, j, stamp_pattern[static_cast<size_t>((i - x + W) + stamp_S * (j - y + H))]);
    }
  }
}

void RTCanvas::Blit(const RTCanvas& other) {
  const size_t count = std::min(pixels.size(), other.pixels.size());
  for (size_t i = 0; i < count; ++i) {
    pixels[i].a = std::max(pixels[i].a, other.pixels[i].a);
  }
}

void RTCanvas::LateUpdate() {
  if (started) tex->SetPixels(pixels);
}

}  // namespace brinko

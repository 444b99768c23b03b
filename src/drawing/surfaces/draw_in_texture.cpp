/*
 * Paints one colour into a copy of a picture while the finger is down, and tells the components of
 * another object about it. `Use` makes the copy, fits the object to its size and counts the pixels
 * that can be painted. The first press starts a task that then keeps running and paints at each
 * physics step while `pressed` is set. Lifting the finger scans the copy for the share that has
 * the draw colour.
 */
#include "drawing/surfaces/draw_in_texture.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"

namespace brinko {

// With a mask but no picture it goes on to `Use`, which logs the missing picture.
void DrawInTexture::Wake() {
  // A surface whose picture comes later waits for `Use`.
  if (!object->Get<Image>()->texture && !paintMask) return;
  Use(object->Get<Image>()->texture, paintMask);
}

void DrawInTexture::Use(Asset<Texture> picture, Asset<Texture> mask) {
  Image& image = *object->Get<Image>();
  srcT2D = std::move(picture);
  t2D = {};
  // The mask came in by value, so `Wake` can pass `paintMask` itself and it outlives this reset.
  paintMask = {};
  if (!srcT2D) {
    LogError("<drawing> - DrawInTexture needs a readable picture on {}", object->name);
    return;
  }
  // The pixels are copied so that the given picture stays unpainted for `Restore`.
  std::vector<Pixel> pixels(srcT2D->Pixels().begin(), srcT2D->Pixels().end());
  t2D = MakeAsset<Texture>(srcT2D->Width(), srcT2D->Height(), std::move(pixels));
  t2D->filter = filterMode;
  image.texture = t2D;
  width = t2D->Width();
  height = t2D->Height();
  object->Rect().SetSize(Vec2(width, height));
  // Holds the draw colour as it is now. A colour changed later reaches the square brush without a
  // mask only after another `Use`.
  colorArrayBlock.assign(static_cast<size_t>(width) * height, drawColor);
  paintableCount = static_cast<long>(width) * height;
  // A mask of another size would be read at the wrong pixels, so it is dropped and the whole
  // picture can be painted.
  if (mask && (mask->Width() != width || mask->Height() != height)) {
    LogError("<drawing> - DrawInTexture's mask on {} is not the picture's size", object->name);
  } else if (mask) {
    paintMask = std::move(mask);
    paintableCount = std::ranges::count_if(paintMask->Pixels(), [](Pixel p) { return p.a > 0; });
  }
}

bool DrawInTexture::Paintable(int x, int y) const {
  return !paintMask || paintMask->Pixels()[static_cast<size_t>(y) * width + x].a > 0;
}

void DrawInTexture::OnPointerDown(const PointerEvent&) {
  pressed = true;
  Tell([](DrawInTextureListener& listener) { listener.DrawOnPointerDown(); });
  // The task never ends by itself, so a second press must not start another one beside it.
  if (!painting.IsRunning()) painting = Run(Paint());
}

void DrawInTexture::OnPointerUp(const PointerEvent&) {
  pressed = false;
  const float filled = GetFillingPercent();
  Tell([filled](DrawInTextureListener& listener) { listener.DrawOnPointerUp(filled); });
  // Cleared only after a press ends: a finger that slides out and back in paints nothing until it
  // presses again.
  outBounds = false;
}

template <class Call>
void DrawInTexture::Tell(Call call) {
  if (!callbackGameObject) return;
  for (const Ref<Component>& component : callbackGameObject->GetAll<Component>()) {
    if (auto* listener = dynamic_cast<DrawInTextureListener*>(component.Get())) call(*listener);
  }
}

Task DrawInTexture::Paint() {
  while (true) {
    co_await PhysicsStep();
    if (pressed) PaintAt(Input::PointerPosition());
  }
}

void DrawInTexture::PaintAt(Vec2 pixel) {
  if (!t2D) return;
  const Vec3 local = object->ToLocal(Vec3(pixel, 0));
  const Ref<Object> over = Ui::Raycast(pixel);
  // An object named "Block" on top shields the picture from the brush.
  if (over && over->name == "Block") return;

  // Local coordinates are taken from the object's centre, and half the size moves them to the
  // texture's corner: in a picture 200 wide, -50 becomes column 100 - 50 = 50.
  const float xf = local.x + static_cast<float>(width / 2);
  const float yf = local.y + static_cast<float>(height / 2);
  const int xi = static_cast<int>(xf);
  const int yi = static_cast<int>(yf);
  if (xi > width + brushSize || xi <= 0 || yi > height + brushSize || yi <= 0) outBounds = true;
  if (outBounds) return;

  std::span<Pixel> pixels = t2D->EditPixels();
  if (brushType == BrushType::Squared) {
    // The square is clipped to the picture so that no write falls outside. With a brush of 10 at
    // column 3 it would span -2 to 7, and columns 0 to 7 remain.
    const PixelRect block =
        PixelRect{xi - brushSize / 2, yi - brushSize / 2, brushSize, brushSize}.Intersection(
            t2D->Area());
    for (int y = block.y; y < block.y + block.height; ++y) {
      if (!paintMask) {
        // Whole rows can be copied when there is no mask. The clipped block is never wider than
        // the picture, so the colour array is long enough.
        std::copy_n(colorArrayBlock.begin(), block.width, pixels.begin() + y * width + block.x);
        continue;
      }
      for (int x = block.x; x < block.x + block.width; ++x) {
        if (Paintable(x, y)) pixels[y * width + x] = drawColor;
      }
    }
  } else {
    // Pixels of the disc that fall outside the picture are skipped.
    for (int i = std::max(0, xi - brushSize); i <= std::min(width - 1, xi + brushSize); ++i) {
      for (int j = std::max(0, yi - brushSize); j <= std::min(height - 1, yi + brushSize); ++j) {
        // Here `brushSize` is a radius, while for the square it is the side: 10 reaches 9 pixels
        // to each side of the centre, 19 across.
        if ((xi - i) * (xi - i) + (yi - j) * (yi - j) < brushSize * brushSize && Paintable(i, j)) {
          pixels[j * width + i] = drawColor;
        }
      }
    }
  }

  // The block read back starts at the pointer rather than around it.
  const PixelRect probe =
      PixelRect{static_cast<int>(xf), static_cast<int>(yf), brushSize, brushSize}.Intersection(
          t2D->Area());
  bool fresh = false;
  for (int y = probe.y; y < probe.y + probe.height && !fresh; ++y) {
    for (int x = probe.x; x < probe.x + probe.width; ++x) {
      const Pixel p = pixels[y * width + x];
      if (p.r != drawColor.r && p.g != drawColor.g && p.b != drawColor.b && p.a != drawColor.a) {
        fresh = true;
        break;
      }
    }
  }
  // Sent at most once for each physics step, after the paint is in the copy.
  if (fresh) Tell([](DrawInTextureListener& listener) { listener.DrawOnPointerDraw(); });
}

float DrawInTexture::GetFillingPercent() const {
  if (!t2D || paintableCount == 0) return 0;
  const auto pixels = t2D->Pixels();
  long count = 0;
  for (int i = 0; i < std::ssize(pixels); ++i)
    count += pixels[i] == drawColor && Paintable(i % width, i / width);
  // The whole-number division rounds down: 199 of 200 pixels give 99, so 100 means that every
  // paintable pixel has the colour. Pixels that had it from the start count too, and the check
  // above keeps an empty mask from dividing by zero.
  return static_cast<float>(count * 100 / paintableCount);
}

void DrawInTexture::Restore() {
  if (!srcT2D || !t2D) return;
  t2D->SetPixels(srcT2D->Pixels());
}

}  // namespace brinko

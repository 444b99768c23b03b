/*
 * Each Update reads the strip's colour at the slider's value and writes it to the handle's image
 * and to the pen of the drawing canvas. Init finds the parts and picks once; its flag lets a game
 * call it before Start does.
 */
#include "games/art/painting/color_selector.h"

#include <algorithm>

#include "drawing/engine/canvas.h"
#include "platform/render/sprite.h"

namespace brinko::art {

void ColorSelector::Start() {
  Init();
}

void ColorSelector::Update() {
  Pick();
}

void ColorSelector::Init() {
  if (std::exchange(started, true)) return;
  if (const Ref<Object> strip = object->Find("Background")) {
    if (const Ref<Image> image = strip->Get<Image>(); image && image->sprite)
      texture = image->sprite->texture;
  }
  if (const Ref<Object> handle = object->FindDeep("HandleColor")) circle = handle->Get<Image>();
  slider = object->Get<Slider>();
  Pick();
}

Color ColorSelector::ColorAt(const Texture& strip, float value) {
  const int width = strip.Width();
  // The clamp keeps the right end on the strip: with a width of 256, value 1 gives 256, which
  // becomes 255.
  const int x = std::clamp(static_cast<int>(value * static_cast<float>(width)), 0, width - 1);
  return strip.GetPixel(x, strip.Height() / 2);
}

void ColorSelector::Pick() {
  if (!texture || !slider) return;
  const Color color = ColorAt(*texture, slider->Value());
  if (circle) circle->color = color;
  if (dcanvas) dcanvas->pen_color = Pixel::From(color);
}

}  // namespace brinko::art

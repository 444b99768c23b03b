/*
 * Derives sizes and density from one current shape at each call, so `SetShape` takes effect at
 * once.
 */
#include "platform/scene/screen.h"

namespace brinko::Screen {
namespace {

ScreenShape current = kTabletScreen;

}  // namespace

void SetShape(ScreenShape shape) {
  current = shape;
}

int Width() {
  return current.pixels.x;
}
int Height() {
  return current.pixels.y;
}
Vec2 Size() {
  return current.pixels;
}
Vec2 SizeInUnits() {
  return Size() / PixelsPerUnit();
}
float PixelsPerUnit() {
  return current.pixels.x / current.units;
}
float Dpi() {
  // On the tablet, 800 / 300 * 72 = 192.
  return PixelsPerUnit() * 72;
}
Rect SafeArea() {
  return {Vec2(0), Size()};
}

}  // namespace brinko::Screen

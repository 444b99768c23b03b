/*
 * Gives the UI tests a world with one canvas, coloured boxes to put on it and a finger to touch
 * them with. Points become pixels through the root, and each touch event is followed by one step,
 * so its effects are in place when a helper returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/input/input_feed.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"

namespace brinko {

/// An overlay canvas on the tablet. Points are in canvas units from its centre.
class UiFixture : public testing::Test {
 protected:
  static Object& Box(Object& parent, std::string name, Vec2 position = Vec2(0),
                     Vec2 size = Vec2(40), Color color = kWhite) {
    Object& box = parent.AddRectChild(std::move(name));
    box.Rect().SetAnchoredPosition(position).SetSizeDelta(size);
    // Gives the box something to draw and to hit.
    box.Add<Image>(color);
    return box;
  }

  Vec2 PixelOf(Vec2 point) const { return root.ToWorld(Vec3(point, 0)); }
  /// Rounded to a tenth.
  Vec2 PointOf(const Object& object) const {
    return glm::round(Vec2(root.ToLocal(object.Position())) * 10.0f) / 10.0f;
  }
  std::string NameAt(Vec2 point) const {
    // An empty name stands for no hit.
    const Ref<Object> hit = Ui::Raycast(PixelOf(point));
    return hit ? hit->name : "";
  }

  void Press(Vec2 point) {
    InputFeed::TouchDown(0, PixelOf(point));
    world.Step();
  }
  void MoveTo(Vec2 point) {
    InputFeed::TouchMove(0, PixelOf(point));
    world.Step();
  }
  void Release() {
    InputFeed::TouchUp(0);
    world.Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Swipe(Vec2 from, Vec2 to) {
    Press(from);
    // Five equal moves, a frame each, with no pause before the release, so a list still has speed
    // to glide with.
    for (int step = 1; step <= 5; ++step) {
      MoveTo(Lerp(from, to, step / 5.0f));
    }
    Release();
  }

  // Members are made in this order: the canvas is created in the world, and root comes from the
  // canvas.
  World world;
  Canvas& canvas = Canvas::CreateOverlay("Canvas");
  Object& root = *canvas.object;
};

}  // namespace brinko

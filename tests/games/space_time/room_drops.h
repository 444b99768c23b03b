#pragma once

#include <gtest/gtest.h>

#include "games/space_time/room/room_game.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/screen.h"
#include "tools/drive/app_driver.h"

namespace brinko::space_time {

/// Drags the thing asked for, where it was put, out of the drop box and back onto it.
inline void DropAgain(drive::AppDriver& driver, const RoomGame& game) {
  const Ref<Object> thing =
      std::ranges::find(game.temporalObjects, game.question.objectId, &RoomObject::id)->obj;
  const Vec3 rest = game.CurrentPlace().LevelOf(game.question.location).rest;
  const Vec2 to(Camera::Main()->WorldToScreen(rest + Vec3(0, 0.15f, 0)));
  const Vec2 from(Camera::Main()->WorldToScreen(thing->Position() + Vec3(0, 0.14f, 0)));
  driver.Press(from);
  driver.MoveTo(from + Vec2(0, -300), 0.3f);
  driver.MoveTo(to, 0.3f);
  driver.Release();
  driver.Wait(0.5f);
}

/// A fingertip, in canvas units (points): 10 millimetres.
inline constexpr float kFingerWidth = 28;

/// On the screen, in pixels, the rectangle about a box of the world.
inline Rect OnScreen(const Camera& camera, const Bounds& bounds) {
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                     corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec2 pixel(camera.WorldToScreen(point));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return {low, high - low};
}

/// Once the camera has come to the place asked about, each thing on the board is wholly on the
/// screen, across, and `least` units at least, a finger wide by default, across or up (a spoon is
/// tall and thin).
inline void ExpectThingsAFingerWide(drive::AppDriver& driver, const RoomGame& game,
                                    float least = kFingerWidth) {
  driver.Until([&] { return game.IsAsking(); }, "a question");
  const Camera& camera = *Camera::Main();
  driver.Until(
      [&] {
        return glm::distance(camera.object->Position(), game.CameraAt(game.CurrentPlace())) < 0.01f;
      },
      "the camera at the place");
  for (const RoomObject& thing : game.temporalObjects) {
    const std::string where = game.CurrentPlace().id + " " + thing.id;
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Ref<Renderer>& renderer : thing.obj->GetAllInChildren<Renderer>()) {
      const Rect rect = OnScreen(camera, renderer->WorldBounds());
      low = glm::min(low, rect.min);
      high = glm::max(high, rect.Max());
    }
    const Vec2 size = (high - low) / Screen::PixelsPerUnit();
    EXPECT_GE(std::max(size.x, size.y), least) << where;
    EXPECT_GE(low.x, 0) << where;
    EXPECT_LE(high.x, static_cast<float>(Screen::Width())) << where;
  }
}

}  // namespace brinko::space_time

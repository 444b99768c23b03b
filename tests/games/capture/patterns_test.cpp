/*
 * Measures, on a phone and on a tablet screen, where the row of the pattern stands against the
 * bubbles of the first view. Once the game can be shot at, it takes the row's rectangle on screen
 * and projects the round shell of each visible bubble through the main camera.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/templates/capture/capture_game.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/screen.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, ThePatternsRowLeavesTheBubblesOfTheFirstViewClearOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "MAT_VIS_Create_Patterns_Elements_1");
    driver.Until([] { return static_cast<bool>(FindComponent<CaptureGame>()); }, "the game");
    const CaptureGame& game = *FindComponent<CaptureGame>();
    driver.Until([&] { return game.canShoot; }, "the first pattern");
    // The parent of "Question" is measured, so the rectangle spans the whole row and not just that
    // one object.
    const auto row = drive::SeenRect(*driver.UntilReady("Question").Parent());
    ASSERT_TRUE(row);
    const Camera& camera = *Camera::Main();
    int seen = 0;
    for (const Ref<ObjectBubble>& bubble : game.addedObjects) {
      // The round shell's top, as drawn: its box would reach further, at its corners.
      const SpriteRenderer& shell = *bubble->object->Find("Shell")->Get<SpriteRenderer>();
      // Texture width over pixels per unit is the width in world units, then scaled and halved:
      // 200 pixels at 100 per unit and scale 1.5 give a radius of 1.5.
      const float radius = static_cast<float>(shell.sprite->texture->Size().x) /
                           shell.sprite->pixelsPerUnit * shell.object->WorldScale().x / 2;
      const Vec3 centre = camera.WorldToScreen(shell.object->Position());
      // A bubble that cannot be seen is neither checked nor counted.
      if (!drive::SeenRect(*bubble->object)) continue;
      ++seen;
      // The top is found in the world, one radius along the camera's own up direction, and then
      // projected, so it stays the top however the camera is turned.
      const float top =
          camera.WorldToScreen(shell.object->Position() + camera.object->Up() * radius).y;
      const bool across = std::abs(centre.x - row->Center().x) < row->size.x / 2 + radius;
      EXPECT_FALSE(across && top > row->min.y) << bubble->id << " at " << screen.units;
    }
    // Without this the test would pass with no bubble in view, having compared nothing.
    EXPECT_GE(seen, 4) << screen.units;
  }
}

}  // namespace
}  // namespace brinko::capture

#pragma once

#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/capture/capital_letter/capital_letter.h"
#include "platform/render/camera.h"
#include "tools/drive/play/player.h"

/// The move of every capture game: aim at a bubble and shoot it, or mark a word of a paragraph.
namespace brinko::capture {

/// Drags the view part of the way to the bubble.
inline void TurnTowards(drive::Driver& driver, const Camera& camera, const ObjectBubble& bubble) {
  const Object& eye = *camera.object;
  const Vec3 way = Normalized(bubble.object->Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  const Vec2 degrees{-MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.5f, 0});
  const float reach = middle.x * 0.8f;
  driver.DragAt(middle,
                middle + glm::clamp(degrees / eye.Get<NoGyro>()->speed_multiplier, -reach, reach));
}

inline void Shoot(drive::Play& play, const CaptureGame& game) {
  const bool right = !play.WantsMistake();
  const Ref<ObjectBubble> bubble = *std::ranges::find_if(
      game.addedObjects, [&](const auto& each) { return each->rightAnswer == right; });
  for (int drag = 0; drag < 12 && game.current != bubble; ++drag)
    TurnTowards(play.driver, *game.cam, *bubble);
  if (game.current != bubble) throw drive::DriveError("the bubble cannot be aimed at");
  play.driver.Moment(fmt::format("aim{}", game.CurrentLevel() + 1));
  play.driver.Tap(game.gun->buttons[game.CurrentLevel() % 2]->object);
}

inline void MarkWord(drive::Play& play, const CapitalLetterGame& game) {
  const Label& label = *game.textSelector->object->Get<Label>();
  const int end = label.PlainText().Length() - 1;
  const TMP_Selector::Stretch stretch =
      play.WantsMistake() ? TMP_Selector::Stretch{end - 3, end} : game.finder.Left()[0].place;
  play.driver.DragAt(label.ScreenCenterOf({stretch.first, 1}),
                     label.ScreenCenterOf({stretch.last, 1}));
}

/// Shoots the bubble that is right, or a wrong one when a mistake is wanted, or marks a word of a
/// paragraph of the capital letters game.
inline void Capture(drive::Play& play) {
  const auto& game = play.Find<CaptureGame>();
  if (game.canShoot) return Shoot(play, game);
  const auto* reading = dynamic_cast<const CapitalLetterGame*>(&game);
  if (reading && game.IsAsking() && !reading->finder.Left().empty()) MarkWord(play, *reading);
}

}  // namespace brinko::capture

#pragma once

#include "challenges/templates/capture/gun.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/capture/capital_letter/capital_letter.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"

/// The move of every capture game: aim at a bubble and shoot it, or mark a word of a paragraph.
namespace brinko::capture {

/// How a player finds the bubble that it wants: as a child does, by what shows on the screen and
/// by the arrow, or also by where the bubble lies when neither shows it.
enum class Sight { Only, OrKnowledge };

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
                middle + glm::clamp(degrees / eye.Get<NoGyro>()->DegreesPerPixel(), -reach, reach));
}

/// What a player follows from one move to the next.
struct Pursuit {
  /// A wrong bubble that it means to shoot.
  Ref<ObjectBubble> mistake;
  /// Since when it has seen neither the bubble that it wants nor the arrow.
  std::optional<float> unseenSince;
};
/// Longer than the arrow takes to show.
constexpr float kArrowWait = 1;

/// Turns the view once towards the bubble: one that shows is dragged towards the sight; one that
/// does not is sought the way the arrow points, while it shows.
inline void LookFor(drive::Play& play, const CaptureGame& game, const ObjectBubble& bubble,
                    Sight sight) {
  drive::Driver& driver = play.driver;
  const Camera& camera = *game.cam;
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.5f, 0});
  const Vec3 seen = camera.WorldToViewport(bubble.object->Position());
  std::optional<float>& unseenSince = play.Remember<Pursuit>().unseenSince;
  const bool shows = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  if (shows || sight == Sight::OrKnowledge) {
    unseenSince.reset();
    return TurnTowards(driver, camera, bubble);
  }
  const Object& guide = *FindComponent<SpaceGuide>()->object;
  if (guide.Find("Arrow")->WorldScale().x > 0.5f) {
    unseenSince.reset();
    const float angle = guide.LocalEuler().z * kDegToRad;
    // The world follows the finger, so the view turns the arrow's way by a drag the other way.
    return driver.DragAt(middle, middle - Vec2(std::cos(angle), std::sin(angle)) * middle.x * 0.4f);
  }
  // The arrow grows in a moment after the bubble leaves the screen.
  if (!unseenSince) unseenSince = Time::Now();
  if (Time::Now() - *unseenSince > kArrowWait)
    throw drive::DriveError("the bubble shows neither on the screen nor by the arrow");
}

inline void Shoot(drive::Play& play, const CaptureGame& game, Sight sight) {
  Ref<ObjectBubble>& mistake = play.Remember<Pursuit>().mistake;
  if (mistake && mistake->rightAnswer) mistake = {};
  const bool right = !mistake && !play.WantsMistake();
  // A wrong bubble is whichever lies nearest the view; the arrow shows only the right ones.
  const Vec3 ahead = game.cam->object->Forward();
  const auto wrongNearest = [&] {
    return *std::ranges::max_element(game.addedObjects, {}, [&](const auto& each) {
      return each->rightAnswer ? -2.0f : glm::dot(Normalized(each->object->Position()), ahead);
    });
  };
  const Ref<ObjectBubble> bubble =
      mistake ? mistake
      : right ? *std::ranges::find_if(game.addedObjects,
                                      [&](const auto& each) { return each->rightAnswer; })
              : wrongNearest();
  if (!right) mistake = bubble;
  if (game.current != bubble)
    return LookFor(play, game, *bubble, right ? sight : Sight::OrKnowledge);
  mistake = {};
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
inline void CaptureBy(drive::Play& play, Sight sight) {
  const auto& game = play.Find<CaptureGame>();
  if (game.canShoot) return Shoot(play, game, sight);
  const auto* reading = dynamic_cast<const CapitalLetterGame*>(&game);
  if (reading && game.IsAsking() && !reading->finder.Left().empty()) MarkWord(play, *reading);
}

inline void Capture(drive::Play& play) {
  CaptureBy(play, Sight::OrKnowledge);
}

}  // namespace brinko::capture

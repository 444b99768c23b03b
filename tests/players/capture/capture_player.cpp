/*
 * Plays the capture games by shooting or by marking words. When the game can shoot, the view is
 * dragged until the wanted bubble is the game's current one, and then a gun button is tapped.
 * Otherwise a capital letter game that is asking, with stretches left to find, gets a drag across
 * its text, and any other game is left alone in that move.
 */
#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/capture/capital_letter/capital_letter.h"
#include "platform/render/camera.h"
#include "tools/drive/play/player.h"

namespace brinko::capture {
namespace {

/// Drags the view part of the way to the bubble.
void TurnTowards(drive::Driver& driver, const Camera& camera, const ObjectBubble& bubble) {
  const Object& eye = *camera.object;
  // The direction is taken from the world origin, as the eye's own position is not subtracted. A
  // bubble along +x gives a yaw of 90 degrees against an unturned eye.
  const Vec3 way = Normalized(bubble.object->Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  const Vec2 degrees{-MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.5f, 0});
  // Caps each axis of one drag: with the middle at x = 500 it moves at most 400 pixels, so a wide
  // turn needs several calls.
  const float reach = middle.x * 0.8f;
  driver.DragAt(middle,
                middle + glm::clamp(degrees / eye.Get<NoGyro>()->speed_multiplier, -reach, reach));
}

void Shoot(drive::Play& play, const CaptureGame& game) {
  const bool right = !play.WantsMistake();
  const Ref<ObjectBubble> bubble = *std::ranges::find_if(
      game.addedObjects, [&](const auto& each) { return each->rightAnswer == right; });
  // A bubble that is already current takes no drag, and the limit of 12 keeps an unreachable one
  // from looping forever.
  for (int drag = 0; drag < 12 && game.current != bubble; ++drag)
    TurnTowards(play.driver, *game.cam, *bubble);
  if (game.current != bubble) throw drive::DriveError("the bubble cannot be aimed at");
  play.driver.Moment(fmt::format("aim{}", game.CurrentLevel() + 1));
  // The two buttons alternate by level: 0, 1, then 0 again.
  play.driver.Tap(game.gun->buttons[game.CurrentLevel() % 2]->object);
}

void MarkWord(drive::Play& play, const CapitalLetterGame& game) {
  const Label& label = *game.textSelector->object->Get<Label>();
  // A mistake marks the last four characters: of 20, those at 16 to 19.
  const int end = label.PlainText().Length() - 1;
  const TMP_Selector::Stretch stretch =
      play.WantsMistake() ? TMP_Selector::Stretch{end - 3, end} : game.finder.Left()[0].place;
  play.driver.DragAt(label.ScreenCenterOf({stretch.first, 1}),
                     label.ScreenCenterOf({stretch.last, 1}));
}

const drive::Player kPlayer(
    {"LIN_VIS_Capture_Final_Syllable_1", "LIN_VIS_Capture_Final_Syllable_2",
     "LIN_VIS_Consonantal_Groups_Read_Gr", "LIN_VIS_Found_Words_Qui_1",
     "LIN_VIS_Recognize_Diphthong_Words", "LIN_VIS_Consonantal_Groups_Find_Fr_Fl",
     "LIN_VIS_Space_Letters_Handwritten_1", "LIN_VIS_Identify_Words_Start_Capital_Letter_1",
     "MAT_VIS_Create_Patterns_Elements_1", "MAT_VIS_Orientation_Before_After_3"},
    [](drive::Play& play) {
      const auto& game = play.Find<CaptureGame>();
      if (game.canShoot) return Shoot(play, game);
      const auto* reading = dynamic_cast<const CapitalLetterGame*>(&game);
      if (reading && game.IsAsking() && !reading->finder.Left().empty()) MarkWord(play, *reading);
    });

}  // namespace
}  // namespace brinko::capture

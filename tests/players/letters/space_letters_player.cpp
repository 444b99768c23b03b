#include <cmath>

#include "games/letters/space_letters/space_letters.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::space_letters {
namespace {

/// Degrees that the view turns for each pixel dragged.
constexpr float kDegreesPerPixel = 0.25f;

/// Whether no other free letter lies so near the letter's direction that it would be aimed at.
bool Clear(const SpaceLetters& game, const SpaceLetter& letter) {
  for (const Ref<SpaceLetter>& other : game.generated_letters) {
    if (!other || other.Get() == &letter || other->taken) continue;
    if (glm::dot(other->direction, letter.direction) > std::cos(glm::radians(1.5f))) return false;
  }
  return true;
}

/// The letter of the character awaited that is nearest the view's middle and stands clear.
Ref<SpaceLetter> Wanted(const SpaceLetters& game) {
  const Vec3 forward = game.cam->object->Forward();
  Ref<SpaceLetter> best;
  float bestK = -2;
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    if (!letter || letter->taken || Text(letter->id) != game.NextCharacter()) continue;
    const float k = glm::dot(forward, letter->direction);
    if (k > bestK && Clear(game, *letter)) {
      bestK = k;
      best = letter;
    }
  }
  return best ? best : game.GuideTarget();
}

const drive::Player kPlayer(
    {"LIN_VIS_2_Space", "LIN_VIS_2_Space_Words_K", "LIN_VIS_2_Space_Words_VKT_1",
     "LIN_VIS_2_Space_Words_DR"},
    [](drive::Play& play) {
      const auto& game = play.Find<SpaceLetters>();
      // The partner workbook's edition starts on its family grid.
      if (game.partner && game.numView == 0) {
        const auto& cards = game.gridGeneric->templates;
        if (cards.empty() || !game.gridGeneric->object->IsActive()) return;
        const size_t pick = play.driver.Options().driver.seed % cards.size();
        play.driver.Tap(cards[pick]->object);
        return;
      }
      if (game.closing || game.playingInstruction || game.next_letter > 0) return;
      if (game.NextCharacter().IsEmpty()) return;
      // A mistake is a letter of another character held in the circle.
      Ref<SpaceLetter> target = Wanted(game);
      if (play.WantsMistake()) {
        for (const Ref<SpaceLetter>& letter : game.generated_letters) {
          if (letter && !letter->taken && Text(letter->id) != game.NextCharacter() &&
              glm::dot(letter->direction, game.cam->object->Forward()) > 0.8f &&
              Clear(game, *letter)) {
            target = letter;
            break;
          }
        }
      }
      if (!target) return;
      // Where the letter lies from the view's middle, as turns to the right
      // and upwards.
      const Object& view = *game.cam->object;
      const Vec3 local = view.ToLocal(target->object->Position());
      const float right = glm::degrees(std::atan2(local.x, local.z));
      const float up = glm::degrees(std::atan2(local.y, std::hypot(local.x, local.z)));
      // Straight at it, so that no letter near it is nearer the middle.
      if (std::abs(right) < 0.6f && std::abs(up) < 0.6f) return;
      // The view follows the world under the finger: dragging left turns it
      // right, and down, up.
      const Vec2 middle = Screen::Size() * 0.5f;
      Vec2 drag{-right / kDegreesPerPixel, -up / kDegreesPerPixel};
      const float room = Screen::Size().y * 0.3f;
      if (glm::length(drag) > room) drag *= room / glm::length(drag);
      play.driver.DragAt(middle - drag * 0.5f, middle + drag * 0.5f, 0.5f);
    });

}  // namespace
}  // namespace brinko::space_letters

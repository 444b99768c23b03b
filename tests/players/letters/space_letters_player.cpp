#include <cmath>

#include "challenges/widgets/cameras/touch_cameras.h"
#include "games/letters/space_letters/space_letters.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::space_letters {
namespace {

/// How far from a letter's middle the player may look to pick it out of a crowd, in degrees.
constexpr float kFarthestOffset = 3;

float DegreesBetween(const Vec3& a, const Vec3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)));
}

/// A way of looking that puts one letter in the circle, as the child sees it grow there.
struct Aim {
  Ref<SpaceLetter> letter;
  Vec3 at{0, 0, 1};
  /// How much nearer the middle of the view the letter lies than any other, in degrees.
  float margin = 0;
};

/// The best way to look so that the letter is the one in the circle. Letters often crowd, or even
/// hide one another: a child then looks a little beside the letter, away from the others.
Aim AimAt(const SpaceLetters& game, const Ref<SpaceLetter>& letter) {
  const float cone = game.circle_angle * game.cam->fieldOfView;
  // Of two letters in the very same direction, the circle holds the one that the word awaits.
  const bool awaited = Text(letter->id) == game.NextCharacter();
  std::vector<Vec3> crowd;
  for (const Ref<SpaceLetter>& other : game.generated_letters) {
    if (!other || other == letter || other->taken) continue;
    if (awaited && glm::dot(other->direction, letter->direction) > 1 - 1e-6f) continue;
    if (DegreesBetween(other->direction, letter->direction) < 2 * kFarthestOffset + 0.5f)
      crowd.push_back(other->direction);
  }
  const Vec3 d = letter->direction;
  const Vec3 side = glm::normalize(glm::cross(d, std::abs(d.y) < 0.9f ? kUp : Vec3(1, 0, 0)));
  const Vec3 above = glm::cross(side, d);
  Aim best{letter, d, -1};
  for (const float offset : {0.f, 0.4f, 0.8f, 1.5f, 2.2f, kFarthestOffset}) {
    for (int turn = 0; turn < (offset == 0 ? 1 : 12); ++turn) {
      const float angle = glm::radians(30.f * static_cast<float>(turn));
      const Vec3 way = side * std::cos(angle) + above * std::sin(angle);
      const Vec3 at = glm::normalize(d + way * std::tan(glm::radians(offset)));
      float nearest = 180;
      for (const Vec3& other : crowd)
        nearest = std::min(nearest, DegreesBetween(at, other));
      const float margin = nearest - offset;
      if (offset < cone && margin > best.margin) best = {letter, at, margin};
    }
    // Near enough the letter's middle to hold it there easily.
    if (best.margin > 0.5f) break;
  }
  return best;
}

/// Of the letters that pass the test and that the circle can hold, the one nearest the view.
Aim Nearest(const SpaceLetters& game, const std::function<bool(const SpaceLetter&)>& passes) {
  const Vec3 forward = game.cam->object->Forward();
  Aim best;
  float bestTurn = 360;
  for (const Ref<SpaceLetter>& letter : game.generated_letters) {
    if (!letter || letter->taken || !passes(*letter)) continue;
    const float turn = DegreesBetween(forward, letter->direction);
    if (turn >= bestTurn) continue;
    const Aim aim = AimAt(game, letter);
    if (aim.margin <= 0.1f) continue;
    bestTurn = turn;
    best = aim;
  }
  return best;
}

struct Memory {
  /// A letter of another character that is held in the circle until the game has judged it.
  Ref<SpaceLetter> mistake;
};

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
      const Text wanted = game.NextCharacter();
      if (wanted.IsEmpty()) return;
      Memory& memory = play.Remember<Memory>();
      // A mistake is a letter of another character held in the circle until it is judged wrong.
      if (memory.mistake && (memory.mistake->taken || (game.current == memory.mistake && game.wo)))
        memory.mistake = {};
      if (!memory.mistake && play.WantsMistake()) {
        memory.mistake = Nearest(game, [&](const SpaceLetter& letter) {
                           return Text(letter.id) != wanted;
                         }).letter;
      }
      const Aim aim =
          memory.mistake
              ? AimAt(game, memory.mistake)
              : Nearest(game, [&](const SpaceLetter& letter) { return Text(letter.id) == wanted; });
      if (!aim.letter) return;
      // Held in the circle: it is judged when the circle has filled.
      if (game.current == aim.letter) return;
      // The view turns about the upright by a drag across, and tilts by a drag up or down: the
      // turn and the tilt that bring the middle of the view there.
      const Vec3 forward = game.cam->object->Forward();
      const auto heading = [](const Vec3& way) { return glm::degrees(std::atan2(way.x, way.z)); };
      const auto height = [](const Vec3& way) {
        return glm::degrees(std::asin(std::clamp(way.y, -1.f, 1.f)));
      };
      const float turn = std::remainder(heading(aim.at) - heading(forward), 360.f);
      const float tilt = height(aim.at) - height(forward);
      // The view follows the world under the finger: dragging left turns it
      // right, and down, up.
      const Vec2 middle = Screen::Size() * 0.5f;
      const float degreesPerPixel = game.cam->object->Get<NoGyro>()->DegreesPerPixel();
      Vec2 drag{-turn / degreesPerPixel, -tilt / degreesPerPixel};
      const float room = Screen::Size().y * 0.3f;
      if (glm::length(drag) > room) drag *= room / glm::length(drag);
      play.driver.DragAt(middle - drag * 0.5f, middle + drag * 0.5f, 0.5f);
    });

}  // namespace
}  // namespace brinko::space_letters

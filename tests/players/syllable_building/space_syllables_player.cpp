/*
 * Turns the view towards a planet over several calls and shoots once the game itself has that
 * planet in its sight. The aim is chosen once for each new target and kept between calls.
 */
#include "games/syllable_building/space/space_syllables.h"
#include "tests/players/syllable_building/look_around.h"
#include "tools/drive/play/player.h"

namespace brinko::space_syllables {
namespace {

struct Memory {
  std::string target;
  Ref<Planet> aim;
};

const drive::Player kPlayer({"LIN_VIS_Integration_Syllables_Space_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Integration_Syllables_Space_1>();
  if (!game.canShoot) return;
  Memory& memory = play.Remember<Memory>();
  if (memory.target != game.targetPlanet) {
    memory.target = game.targetPlanet;
    memory.aim = game.Target();
    // A mistake shoots the next planet round.
    if (play.WantsMistake()) {
      const auto at = std::ranges::find(game.planets, game.Target());
      // The last planet is followed by the first: of four, a target at index 3 gives index 0.
      memory.aim = at + 1 == game.planets.end() ? game.planets.front() : *(at + 1);
    }
  }
  // Between the planet and its syllable, so that the sight holds both.
  const Vec3 at =
      glm::mix(memory.aim->object->Position(), memory.aim->syllable->object->Position(), 0.5f);
  if (!syllable_building::LookAt(play.driver, *game.cam->object, at, 2)) return;
  if (game.current != memory.aim) return;
  play.driver.Tap(game.gun->buttons[game.CurrentLevel() % 2]->object);
  // If the target stays the same after a wrong shot, the next one goes to the right planet, with
  // no new mistake asked for.
  memory.aim = game.Target();
});

}  // namespace
}  // namespace brinko::space_syllables

/*
 * Plays the three kinds of level of this game, one move per call while a question is asked. The
 * first joins a pair, and the others drag something onto a target picked by name from those that
 * are shown.
 */
#include "challenges/kit/dealer.h"
#include "games/space_time/object_position/object_position.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Perception_Object_Position;

/// The shown target of that name, or another shown one for a mistake.
Ref<Object> Target(drive::Play& play, const std::vector<Ref<Object>>& targets,
                   const std::string& name) {
  // Hidden targets are left out first, so a mistake can't choose one that isn't on the screen.
  std::vector<Ref<Object>> shown;
  for (const Ref<Object>& target : targets) {
    if (target->IsActive()) shown.push_back(target);
  }
  return play.Choose(shown, name);
}

const drive::Player kPlayer({"MAT_VIS_Perception_Object_Position"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  switch (game.CurrentLevel()) {
    case 0:
      JoinAPair(play, *game.m_pairedTermsController);
      break;
    case 1:
      play.driver.Drag(game.uiCompanionDrag, Target(play, game.uiImagePlaces, game.currentPlace));
      break;
    default: {
      const std::string& seat = game.currentPlaceCinema.location;
      // The seat's name finds both the character to drag and the seat to drop it on.
      play.driver.Drag(game.characters->Find(seat), Target(play, game.cinemaSeats, seat));
    }
  }
});

}  // namespace
}  // namespace brinko::space_time

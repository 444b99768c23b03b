/*
 * Taps one dealt option per turn, picked by Choose from the current question's correct key, and
 * does nothing while the game is not asking.
 */
#include "games/reading/professions/professions.h"
#include "tools/drive/play/player.h"

namespace brinko::professions {
namespace {

const drive::Player kPlayer({"LIN_VIS_Vocabulary_Professions_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Vocabulary_Professions_1>();
  if (!game.IsAsking()) return;
  play.driver.Tap(play.Choose(game.options->Dealt(), game.current.correct));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::professions

/*
 * Drags one piece per call into the game's empty slot, whose name tells which piece is right, then
 * waits briefly before the next step.
 */
#include "games/reading/completed_words_bl/completed_words_bl.h"
#include "tools/drive/play/player.h"

namespace brinko::completed_words_bl {
namespace {

const drive::Player kPlayer({"LIN_VIS_Completed_Words_Bl_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Completed_Words_Bl_1>();
  if (!game.IsAsking()) return;
  const Ref<Object> slot = game.EmptySlot();
  play.driver.Drag(play.Choose(game.pieces->Dealt(), slot->name), slot);
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::completed_words_bl

/*
 * Answers by dragging: the dealt card that Choose returns for currentOption goes to the phrase's
 * zone, followed by a wait of 0.8 seconds.
 */
#include "games/reading/read_description/read_description.h"
#include "tools/drive/play/player.h"

namespace brinko::read_description {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Description_Word_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Description_Word_1>();
  if (!game.IsAsking()) return;
  play.driver.Drag(play.Choose(game.cards->Dealt(), game.currentOption), game.phrase.zone);
  play.driver.Wait(0.8f);
});

}  // namespace
}  // namespace brinko::read_description

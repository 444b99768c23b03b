#include "games/comparing/parts_of_whole/parts_of_whole.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::parts_of_whole {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_2;

/// Joins one left card that is still open to its half, or to another half for a mistake.
void JoinAPair(drive::Play& play, const Game& game) {
  const PairedTerms::PairedTermsController& pairs = *game.pairs;
  std::vector<std::string> open;
  for (const Ref<Object>& card : pairs.currentOptions) {
    if (!card || card->Parent() != pairs.containerL) continue;
    const Ref<PairedTerms::PairedTermsConnector> dot =
        card->GetInChildren<PairedTerms::PairedTermsConnector>();
    if (!dot->IsCompleted()) open.push_back(dot->object->name);
  }
  if (open.empty()) return;
  const std::string& id = open.front();
  std::string other = id;
  if (open.size() > 1 && play.WantsMistake()) other = open.back();
  play.driver.Drag(PairedDot(pairs, pairs.containerL, id),
                   PairedDot(pairs, pairs.containerR, other));
}

const drive::Player kPlayer({"MAT_VIS_Quantify_Compare_Quantities_2"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  switch (game.CurrentLevel()) {
    case 0:
      JoinAPair(play, game);
      break;
    case 1:
      play.driver.Tap(play.Choose(game.wholes->Dealt(), std::to_string(game.target)));
      break;
    default:
      play.driver.Tap(play.Choose(game.pizzas->Dealt(), "correct"));
  }
});

}  // namespace
}  // namespace brinko::parts_of_whole

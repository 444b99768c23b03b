/*
 * Serves the slugs listed in Variants. While the game is asking, it gathers the objects behind the
 * cards, since Choose picks among objects, and taps the one returned for correctOption.
 */
#include "games/reading/element_group/element_group.h"
#include "tools/drive/play/player.h"

namespace brinko::element_group {
namespace {

const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Select_Element_Group_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<ChallengeCard>& card : game.cards->Cards())
    cards.push_back(card->object);
  play.driver.Tap(play.Choose(cards, game.correctOption));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::element_group

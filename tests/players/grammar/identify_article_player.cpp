/*
 * Drags an article tile onto the phrase, after a pause of 0.8 once the game is found to be asking.
 * One move serves the slug of each row in Variants.
 */
#include "games/grammar/identify_article/identify_article.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::identify_article {
namespace {

void Move(drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Identify_Article_1>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.8f);
  play.driver.Drag(play.Choose(game.tiles->Dealt(), NameOf(game.current.article)),
                   game.phraseText->object);
}

const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), Move);

}  // namespace
}  // namespace brinko::identify_article

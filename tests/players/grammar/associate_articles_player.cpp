/*
 * Drags an article option onto the top text while the game is asking. DragOption chooses between
 * right and wrong and pauses after the drop.
 */
#include "games/grammar/articles/associate_articles.h"
#include "platform/ui/label.h"
#include "tests/players/grammar/drag_option.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kAssociate({"LIN_VIS_Associate_Articles_1"}, [](drive::Play& play) {
  const auto& game = play.Find<articles::Challenge_LIN_VIS_Associate_Articles_1>();
  if (game.IsAsking())
    DragOption(play, *game.options, game.current.correct, game.uiArticleTopText->object);
});

}  // namespace
}  // namespace brinko

/*
 * Drags the pill named after the current answer onto the parent of the phrase, for every variant's
 * slug.
 */
#include "games/reading/complete_word/complete_word.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::complete_word {
namespace {

const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Complete_Word_1>();
  // The options must be fully opaque first, so at an alpha of 0.9 the call leaves without
  // dragging.
  if (!game.IsAsking() || game.options->alpha < 1) return;
  const Ref<Object> piece = play.Choose(game.pills->Dealt(), NameOf(game.current.answer));
  play.driver.Drag(piece, game.phrase->object->Parent());
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::complete_word

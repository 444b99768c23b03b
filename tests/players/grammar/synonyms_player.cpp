/*
 * Answers a synonyms question by dragging an option onto the parent of the synonym word's object;
 * that parent's name is also the name of the right option.
 */
#include "games/grammar/synonyms/synonyms.h"
#include "tests/players/grammar/drag_option.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kSynonyms({"LIN_VIS_Identifies_Synonyms_1"}, [](drive::Play& play) {
  const auto& game = play.Find<synonyms::Challenge_LIN_VIS_Identifies_Synonyms_1>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.6f);
  const Ref<Object> zone = game.synonymWord->object->Parent();
  DragOption(play, *game.options, zone->name, zone);
});

}  // namespace
}  // namespace brinko

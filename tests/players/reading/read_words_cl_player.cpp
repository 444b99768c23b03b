/*
 * Drags the pill chosen for the current word's correct text onto the parent of the phrase's text
 * object, not onto the text itself; the key is passed to Choose as UTF-8.
 */
#include "challenges/kit/dealer.h"
#include "games/reading/read_words_cl/read_words_cl.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_cl {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_CL_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_CL_1>();
  if (!game.IsAsking()) return;
  const Ref<Object> pill = play.Choose(game.pills->Dealt(), game.currentWord->correct.Utf8());
  play.driver.Drag(pill, game.phraseText->object->Parent());
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::read_words_cl

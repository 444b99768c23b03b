/*
 * Makes one drag per call: when the question asks for a number, its card, or another for a
 * mistake, goes to the mouth; otherwise the first cookie still active goes to the monster.
 */
#include "games/numbers/monster_numbers/monster_numbers.h"
#include "tools/drive/play/player.h"

namespace brinko::monster_numbers {
namespace {

const drive::Player kPlayer({"MAT_VIS_Monster_Numbers"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MAT_VIS_Monster_Numbers>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.3f);
  if (game.current.asks) {
    play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(game.current.cookies)),
                     game.mouth);
    return;
  }
  for (const Ref<MVMN_Cookie>& cookie : game.Cookies()) {
    if (!cookie->object->IsActive()) continue;
    play.driver.Drag(cookie->object, game.monster);
    return;
  }
});

}  // namespace
}  // namespace brinko::monster_numbers

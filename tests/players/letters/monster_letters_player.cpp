#include "challenges/widgets/drag/drag_3d_simple.h"
#include "games/letters/monster_letters/monster_letters.h"
#include "tools/drive/play/player.h"

namespace brinko::monster_letters {
namespace {

struct Memory {
  /// A card has been tapped, and its letter has not yet started.
  bool picked = false;
};

const drive::Player kPlayer({"LIN_VIS_1_Monster_Letters"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_1_Monster_Letters>();
  Memory& memory = play.Remember<Memory>();
  if (game.IsPlaying()) memory.picked = false;
  if (!game.IsPlaying()) {
    if (memory.picked || !game.canClickCard || !game.lettersMenuGroup->interactable) return;
    // Enough letters in a row bring the menu back: that is the end of a run.
    if (game.playedLetters >= Challenge_LIN_VIS_1_Monster_Letters::LETTERS_TO_PLAY) {
      play.Leave();
      return;
    }
    const Ref<ScrollRectSnapItem> selected = game.lettersMenu->GetSelectedItem();
    if (!selected) return;
    // Each seed starts from a card of its own among the three in sight.
    const int choice = static_cast<int>(play.driver.Options().driver.seed % 3);
    const Ref<ScrollRectSnapItem> card = choice == 0   ? selected->leftSibling
                                         : choice == 1 ? selected
                                                       : selected->rightSibling;
    play.driver.Tap(card->object);
    memory.picked = true;
    return;
  }
  if (!game.CookiesReady() || game.IsEating()) return;
  const Cookie* cookie = play.WantsMistake() ? game.WrongCookie() : game.RightCookie();
  if (!cookie) cookie = game.RightCookie();
  if (!cookie) return;
  play.driver.Drag(cookie->drag->object, game.monsterOfCookies->object->FindDeep("mouth"));
});

}  // namespace
}  // namespace brinko::monster_letters

#include <set>

#include "games/letters/monster_letters_2/monster_letters_2.h"
#include "tools/drive/play/player.h"

namespace brinko::monster_letters_2 {
namespace {

/// The letters whose turns have started; a run plays two and leaves in the third.
struct Memory {
  std::set<std::string> letters;
  bool backInMenu = false;
};

const drive::Player kPlayer({"LIN_VIS_1_Monster_Letters_2"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_1_Monster_Letters_2>();
  Memory& memory = play.Remember<Memory>();
  if (game.gameStatus == GameStatus::Menu) {
    if (!game.m_canvasGroupMain->interactable || game.carousel->items.empty()) return;
    if (memory.backInMenu) {
      play.Leave();
      return;
    }
    // Each seed starts from one of the first cards, which the strip shows at first.
    const size_t pick = play.driver.Options().driver.seed % 2;
    play.driver.Tap(game.carousel->items[pick]->object);
    return;
  }
  if (!game.current || !game.TakesCookies() || !game.IsPlaying()) return;
  memory.letters.insert(game.current->letter);
  if (memory.letters.size() > 2) {
    play.driver.Tap("ButtonExitChallenge");
    memory.backInMenu = true;
    return;
  }
  if (game.wins >= 3) return;
  const bool wrong = play.WantsMistake();
  for (const Ref<ML_Cookie>& cookie : game.cookieManager->cookies) {
    if (!cookie->object->IsActive()) continue;
    if ((cookie->cookieLetter == game.current->letter) == wrong) continue;
    play.driver.Drag(cookie->object, game.monster->object->FindDeep("mouth"));
    return;
  }
});

}  // namespace
}  // namespace brinko::monster_letters_2

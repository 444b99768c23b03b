#include "games/music/theatre/instruments_theatre.h"
#include "games/music/theatre/simple_button.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::theatre {
namespace {

/// The show of each right answer is seen once, while its piece plays.
struct Seen {
  int shows = 0;
};

const drive::Player kPlayer({"MUS_VIS_Musical_Instruments_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MUS_VIS_Musical_Instruments_1>();
  auto& seen = play.Remember<Seen>();
  if (game.IsPerforming() && seen.shows < game.shows) {
    ++seen.shows;
    play.driver.Wait(1);
    play.driver.Moment("show");
  }
  // A long piece is cut short, as a child who has heard enough would.
  if (game.IsPerforming() && game.buttonNextVisible && game.buttonNext->IsActive() &&
      game.buttonNext->Get<CanvasGroup>()->alpha == 1)
    return play.driver.Tap(game.buttonNext);
  if (!game.IsAsking() || !game.inGameButtons) return;
  const bool right = !play.WantsMistake();
  for (const Ref<SimpleButton>& button : *game.inGameButtons) {
    if (!button || !button->background->takesTouches) continue;
    if (static_cast<bool>(button->onCorrectAnswer) == right) return play.driver.Tap(button->object);
  }
});

}  // namespace
}  // namespace brinko::theatre

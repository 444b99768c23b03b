#include "challenges/kit/dealer.h"
#include "games/agreement/demonstratives/demonstratives.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "tools/drive/play/player.h"

namespace brinko::demonstratives {
namespace {

/// Touches the picture or the phrase of the right distance, or types the demonstrative; a mistake
/// takes another distance, or types it all in lower case.
const drive::Player kPlayer({"LIN_VIS_Select_Demonstrative_Adjectives"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Select_Demonstrative_Adjectives>();
  if (!game.IsAsking() || !game.answers->interactable || game.answers->alpha < 1) return;
  if (game.CurrentLevel() < 2) {
    const auto& options = game.CurrentLevel() == 0 ? game.cards : game.pills;
    play.driver.Tap(play.Choose(options->Dealt(), game.current.GetCorrectDistance()));
  } else {
    play.driver.Tap(game.uiInput->object);
    const Text word = game.current.GetAdjective();
    play.driver.Type(play.WantsMistake() ? word.ToLower().Utf8() : word.Utf8());
  }
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::demonstratives

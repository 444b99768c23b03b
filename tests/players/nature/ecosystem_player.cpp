/*
 * Plays one step per call: taps the next button once it is active and ready, otherwise answers
 * with the animal button matching the current option's model id, or another one for a mistake.
 */
#include "games/nature/ecosystem/ecosystem.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_VIS_1_Ecosystem {
namespace {

using Game = Challenge_NAT_VIS_1_Ecosystem;

const drive::Player kPlayer({"NAT_VIS_1_Ecosystem"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.buttonNext->object->IsActive() && drive::IsReady(game.buttonNext->object)) {
    play.driver.Tap(game.buttonNext->object);
    return;
  }
  if (!game.buttonsTouchable) return;
  std::vector<Ref<Object>> options;
  for (const Ref<AnimalButton>& button : game.inGameButtons)
    options.push_back(button->object);
  // The name counts from one, so difficult 0 gives question1.
  play.driver.Moment(fmt::format("question{}", game.difficult + 1));
  play.driver.Tap(play.Choose(options, game.currentOption->modelId));
});

}  // namespace
}  // namespace brinko::NAT_VIS_1_Ecosystem

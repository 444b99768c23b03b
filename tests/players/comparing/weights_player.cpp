#include "games/comparing/classify_weight/classify_weight.h"
#include "games/comparing/comparing_weights/comparing_weights.h"
#include "platform/ui/selectable.h"
#include "tools/drive/play/player.h"

namespace brinko::scale {
namespace {

/// Drags a bubble that is still there onto the robot, once dragging is allowed; once both are
/// weighed, taps the card that the question asks for.
void Weigh(drive::Play& play, const WeightGame& game) {
  if (!game.IsAsking() || game.scaling) return;
  if (game.enableInteraction && game.placedObjects < 2) {
    for (const Ref<WeightBubble>& bubble : {game.bubbleLeft, game.bubbleRight}) {
      if (bubble && !bubble->placedOnScale && bubble->canDrag) {
        play.driver.Drag(bubble->object, game.robot->object);
        return;
      }
    }
    return;
  }
  if (game.isCheckingCard || !game.cardA->object->Get<Selectable>()->interactable) return;
  const Ref<WeightCard> right = game.Answer();
  const Ref<WeightCard> wrong = right == game.cardA ? game.cardB : game.cardA;
  play.driver.Tap((play.WantsMistake() ? wrong : right)->object);
}

const drive::Player kWeights({"MAT_VIS_Comparing_Weights_1"}, [](drive::Play& play) {
  Weigh(play, play.Find<comparing_weights::Challenge_MAT_VIS_Comparing_Weights_1>());
});

const drive::Player kClassify({"MAT_VIS_Classify_By_Attributes_Weight"}, [](drive::Play& play) {
  Weigh(play, play.Find<classify_weight::Challenge_MAT_VIS_Classify_By_Attributes_Weight>());
});

}  // namespace
}  // namespace brinko::scale

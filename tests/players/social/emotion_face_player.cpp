#include "challenges/kit/dealer.h"
#include "games/social/emotion_face/emotion_face.h"
#include "tools/drive/play/player.h"

namespace brinko::emotion_face {
namespace {

using Game = Challenge_INTRA_VIS_1_Creation_Emotions;

const drive::Player kPlayer({"INTRA_VIS_1_Creation_Emotions"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (game.IsWaitingForNext()) {
    play.driver.Tap(game.nextButton);
    return;
  }
  if (!game.IsAsking()) return;
  // A half that is still on its button goes to its half of the face.
  for (const Ref<Object>& target : {game.faceTop, game.faceBottom}) {
    if (!game.Buttons().Find(target->name)) continue;
    play.driver.Drag(play.Choose(game.Buttons().Dealt(), target->name), target);
    return;
  }
});

}  // namespace
}  // namespace brinko::emotion_face

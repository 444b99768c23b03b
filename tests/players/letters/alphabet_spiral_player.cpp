#include <cmath>

#include "games/letters/alphabet_spiral/alphabet_spiral.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::alphabet_spiral {
namespace {

using Game = Challenge_LIN_VIS_1_Alphabet_Spiral;

/// How far down the road the rider is, in chunks.
float Progress(const Game& game, const Object& thing) {
  return -thing.Position().y / game.spiralHeight;
}

/// Whether a hole begins just ahead of the rider, where a jump now carries it over.
bool HoleAhead(const Game& game) {
  const float at = Progress(game, *game.companionObject->object);
  for (const Ref<SPI_Chunk>& chunk : game.listOfChunksIngame) {
    if (!chunk->object->IsActiveSelf()) continue;
    const float start = std::round(Progress(game, *chunk->object));
    for (size_t i = 0; i < chunk->colliders.size(); ++i) {
      if (!chunk->colliders[i]->isTrigger) continue;
      const float ahead = start + static_cast<float>(i) / 3 - at;
      if (ahead > 0.02f && ahead < 0.16f) return true;
    }
  }
  return false;
}

const drive::Player kPlayer({"LIN_VIS_1_Alphabet_Spiral"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.gameStatus == GAME_STATUS::GameOver && game.buttonPlay->object->IsActive()) {
    play.driver.Tap(game.buttonPlay->object);
    return;
  }
  if (game.gameStatus != GAME_STATUS::Playing || game.companionObject->isJumping) return;
  // A mistake is a hole not jumped over: the run is lost and starts again.
  if (HoleAhead(game) && !play.WantsMistake())
    play.driver.TapAt({Screen::Width() * 0.5f, Screen::Height() * 0.3f});
});

}  // namespace
}  // namespace brinko::alphabet_spiral

#pragma once

#include "platform/scene/scenes.h"
#include "theme/art.h"

namespace brinko::art {

class PaintingFrame;

/// The screens of a painting game over a backdrop: the selectors, the painting with its tools, and
/// the models of the selectors' rows and options. `add` puts the game's component on the board.
template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop);

/// The board, under the banner.
Object& AddPaintingBoard(Scene& scene, theme::Backdrop backdrop);
void BuildPaintingFrame(PaintingFrame& game);

template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop) {
  Game& game = AddPaintingBoard(scene, backdrop).template Add<Game>();
  BuildPaintingFrame(game);
  return game;
}

}  // namespace brinko::art

#pragma once

#include "platform/scene/scenes.h"
#include "theme/art.h"

namespace brinko::art {

class PaintingFrame;

/// The screens of a painting game over a backdrop: the selectors, the painting with its tools, and
/// the models of the selectors' rows and options.
template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop, bool brandFolders = false);

/// The board, under the banner.
Object& AddPaintingBoard(Scene& scene, theme::Backdrop backdrop);
/// The brand's folders open its window.
void BuildPaintingFrame(PaintingFrame& game, bool brandFolders);

template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop, bool brandFolders) {
  Game& game = AddPaintingBoard(scene, backdrop).template Add<Game>();
  BuildPaintingFrame(game, brandFolders);
  return game;
}

}  // namespace brinko::art

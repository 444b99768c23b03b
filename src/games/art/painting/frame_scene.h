#pragma once

#include "platform/scene/scenes.h"
#include "theme/art.h"

namespace brinko::art {

class PaintingFrame;

/// The screens of a painting game over a backdrop: the selectors, the painting with its tools, and
/// the models of the selectors' rows and options.
/// What sets one painting game's screens apart.
struct FrameLook {
  /// The brand's folders open its window.
  bool brandFolders = false;
  /// The template is a picture to paint over, not lines to paint under.
  bool templateUnder = false;
  /// Its options are the places of the sticker stories, and its tools end with the stickers.
  bool places = false;
};

template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop, FrameLook look = {});

/// The board, under the banner.
Object& AddPaintingBoard(Scene& scene, theme::Backdrop backdrop);
void BuildPaintingFrame(PaintingFrame& game, FrameLook look);

template <class Game>
Game& BuildPaintingScene(Scene& scene, theme::Backdrop backdrop, FrameLook look) {
  Game& game = AddPaintingBoard(scene, backdrop).template Add<Game>();
  BuildPaintingFrame(game, look);
  return game;
}

}  // namespace brinko::art

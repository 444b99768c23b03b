#pragma once

#include <string>

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "content/vfs.h"
#include "platform/ui/button.h"
#include "theme/view_3d.h"

namespace brinko::syllable_building {

/// Puts a word's 3D object alone on the view's stage, facing the child. A regional word may be
/// another thing altogether, so the model of its own id is shown. The view frames it once shown.
Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs);

/// The board of the counting games: a word's 3D object, which a tap on its button says, over the
/// word's letter tiles, which the game's syllable controller colours and says.
struct CountingBoard {
  theme::View3D& view;
  Button& tapObject;
  kit::TileRow& row;
  SyllableController& syllables;
};
CountingBoard AddCountingBoard(const kit::Board& board);

}  // namespace brinko::syllable_building

#pragma once

#include <string>

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "content/vfs.h"
#include "theme/place.h"
#include "theme/view_3d.h"

namespace brinko {
class Button;
}  // namespace brinko

namespace brinko::syllable_building {

/// Puts a word's 3D object alone on the view's stage, facing the child. A regional word may be
/// another thing altogether, so the model of its own id is shown. The view frames it once shown.
Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs);

/// Where a word's 3D view goes over the board: from a little above the top of what shows the word
/// (in design units from the board's bottom) up to the board's top, at most its full height. On
/// the tablet's shorter board a tall thing, as the dinosaur, is framed a little smaller rather than
/// standing on the word.
theme::Place ViewAbove(const kit::Board& board, float wordTop);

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

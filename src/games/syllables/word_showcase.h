#pragma once

#include "content/vfs.h"
#include "theme/view_3d.h"

namespace brinko::syllable_games {

/// Puts a word's 3D object in the view, facing the child, as its board is dealt: hidden until
/// `ShowWordObject`, it is made ready with the board.
Object& DealWordObject(theme::View3D& view, const std::string& id, const VFS& vfs);
/// Shows the object that was dealt, filling that share of the view.
Object& ShowWordObject(theme::View3D& view, Object& object, float share);

}  // namespace brinko::syllable_games

#pragma once

#include "content/vfs.h"
#include "theme/view_3d.h"

namespace brinko::syllable_games {

/// Puts a word's 3D object in the view, facing the child and filling that share of it.
Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs, float share);

}  // namespace brinko::syllable_games

#pragma once

#include <string>

#include "content/vfs.h"
#include "theme/view_3d.h"

namespace brinko::syllable_building {

/// Puts a word's 3D object alone on the view's stage, facing the child. A regional word may be
/// another thing altogether, so the model of its own id is shown. The view frames it once shown.
Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs);

}  // namespace brinko::syllable_building

#pragma once

#include "platform/render/texture.h"
#include "tools/drive/driver/driver.h"

// Each of these runs frames until the tracker has reported all that it makes of the new picture.
// That takes the same number of frames in every run.
namespace brinko::drive {

/// Absent takes the camera away.
void SetCameraPicture(Driver& driver, const Asset<Texture>& picture);

/// Lays our printed targets before the camera, in perspective, where the screen shows them: over
/// the camera's picture if it was given one, or else on a table. A target that stays keeps its
/// place if there is room. With no names, the table is empty. Standing targets face the camera, as
/// a print on a wall or a picture on a screen does.
void ShowTargets(Driver& driver, const std::vector<std::string>& names, bool standing = false);

/// As `ShowTargets`, with each print coloured in as a child would: every white area closed by its
/// lines takes the next crayon of a box, and the paper round the drawing stays white.
void ShowColouredTargets(Driver& driver, const std::vector<std::string>& names);

/// That colouring of a print.
Asset<Texture> ColouredIn(const Texture& print);

}  // namespace brinko::drive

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

/// A box of crayons, in the order a child takes them.
std::span<const Color> CrayonBox();

/// As `ShowTargets`, with each print coloured in as a child would: every white area closed by its
/// lines takes the next of the crayons, and the paper round the drawing stays white.
void ShowColouredTargets(Driver& driver, const std::vector<std::string>& names,
                         std::span<const Color> crayons = CrayonBox());

/// That colouring of a print.
Asset<Texture> ColouredIn(const Texture& print, std::span<const Color> crayons = CrayonBox());

}  // namespace brinko::drive

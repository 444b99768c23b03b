#pragma once

#include "ar/brinko_ar_controller.h"

namespace brinko {

/// Registers the templates of this folder.
void RegisterAr();

/// Builds the camera's view into the scene: the main camera "ARCamera", whose children are
/// "SpaceBackground" and "Lights", and the controller with its container of targets. The camera
/// stays off until `BrinkoInfo::ActiveCamera(true)`.
BrinkoARController& AddArView();

}  // namespace brinko

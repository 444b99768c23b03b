#pragma once

#include "ar/brinko_ar_controller.h"

namespace brinko {

/// How wide a printed target is in the world. Under its object, that is one local unit.
inline constexpr float kTargetWorldWidth = 60;

/// Registers the camera's part of the main scene, and the link between cubes.
void RegisterAr();

/// Makes that camera, which is renamed "ARCamera", show what the device sees; its own background
/// stays for when there is no picture. It is off until `BrinkoInfo::ActiveCamera(true)`, and looks
/// for nothing until `needSetTrackables`.
BrinkoARController& AddArView(Object& camera);

}  // namespace brinko

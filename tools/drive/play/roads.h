#pragma once

#include <string>

#include "tools/drive/app_driver.h"

// The ways into and out of an activity, by touches.
namespace brinko::drive {

/// From the main scene, through the explanation if there is one, to the activity's own scene.
void EnterActivity(AppDriver& driver, const std::string& slug);

/// Taps whatever leads back until the main scene is there. Throws when it never comes.
void ReturnToMain(AppDriver& driver);

}  // namespace brinko::drive

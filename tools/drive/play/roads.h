#pragma once

#include <string>

#include "core/modes.h"
#include "tools/drive/app_driver.h"

// The ways into and out of an activity, by touches.
namespace brinko::drive {

/// From the main scene, through the explanation if there is one, to the activity's own scene. In
/// that scene already, it stays.
void EnterActivity(AppDriver& driver, const std::string& slug);

/// With that workbook chosen, from its page before the camera, through the button of its hub, to
/// the activity's own scene.
void EnterActivityFromPage(AppDriver& driver, TQMODE book, const std::string& page,
                           const std::string& slug);

/// Taps whatever leads back until the main scene is there. Throws when it never comes.
void ReturnToMain(AppDriver& driver);

}  // namespace brinko::drive

/*
 * Polls the tracked list on each update and flips the shared space backdrop when one cube face
 * appears or goes.
 */
#include "experiences/catalogue/sun.h"

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_trackable_event_handler.h"
#include "core/brinko_info.h"
#include "experiences/effects/water_background_display.h"
#include "platform/model/model.h"

namespace brinko {

void Sun::Update() {
  const Ref<Object> space = BrinkoInfo::Instance().spaceBackground;
  const bool tracked = BrinkoARController::AlreadyExistsInTrackablesList(nameTrackable);
  // Showing also needs isTracking, but hiding looks at the name alone, so isTracking dropping by
  // itself leaves space up.
  if (!showSpace && BrinkoTrackableEventHandler::Shared().isTracking && tracked) {
    showSpace = true;
    if (space) ShowBackdropOverCamera(*space, theme::Backdrop::Space);
  } else if (showSpace && !tracked) {
    showSpace = false;
    if (space) space->SetActive(false);
  }
}

void RegisterSun() {
  // The template "Cube 4/Sun" carries it.
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name == "Sun") root.Add<Sun>();
  });
}

}  // namespace brinko

/*
 * Swaps the camera's picture for a backdrop while a named target is tracked. Start finds the
 * backdrop, Update compares tracking with what is shown, and Show or Hide runs only on a change.
 */
#include "experiences/effects/water_background_display.h"

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_trackable_event_handler.h"
#include "core/brinko_info.h"
#include "platform/scene/find.h"
#include "platform/tracking/tracking_camera.h"
#include "shell/scene_flow.h"
#include "theme/art.h"

namespace brinko {

void ShowBackdropOverCamera(Object& backdrop, theme::Backdrop kind) {
  backdrop.GetOrAdd<CameraCover>().SetPicture(BackdropTexture(kind));
  backdrop.SetActive(true);
}

void WaterBackgroundDisplay::SetNameTrackable(std::string target, Kind backdropKind) {
  nameTrackable = std::move(target);
  kind = backdropKind;
}

void WaterBackgroundDisplay::Start() {
  const Ref<Object> camera = FindObject("ARCamera");
  const bool inOtherGame =
      SceneFlow::Instance().challengeInitiated && !BrinkoARController::Shared().arInChallenge;
  // Inside a challenge that does not use AR, the component removes itself.
  if (!camera || inOtherGame) return DestroyComponent();
  backdrop = BrinkoInfo::Instance().spaceBackground = camera->Child(0);
}

void WaterBackgroundDisplay::Update() {
  if (!backdrop) return;
  // Both must hold: something is tracked, and this target is in the list.
  const bool inView = BrinkoTrackableEventHandler::Shared().isTracking &&
                      BrinkoARController::AlreadyExistsInTrackablesList(nameTrackable);
  if (inView && !show) Show();
  if (!inView && show) Hide();
}

void WaterBackgroundDisplay::OnDestroy() {
  // Hides only what this component itself showed, so that its end leaves a backdrop put up by
  // others alone.
  if (show && backdrop) Hide();
}

void WaterBackgroundDisplay::Show() {
  show = true;
  ShowBackdropOverCamera(*backdrop,
                         kind == Kind::Space ? theme::Backdrop::Space : theme::Backdrop::Ocean);
}

void WaterBackgroundDisplay::Hide() {
  show = false;
  backdrop->SetActive(false);
}

}  // namespace brinko

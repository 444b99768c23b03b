/*
 * Connects the requests of the main scene to the tracker, the AR controller and the target
 * handlers, and reports back whether the camera has a picture. The letter N and the companion are
 * changed in the same manner: find the target on show, start it afresh, record the choice and add
 * the new content.
 */
#include "ar/main_scene_bridge.h"

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/dispatch/contents.h"
#include "ar/target_tables.h"
#include "platform/tracking/tracker.h"
#include "platform/tracking/tracking_camera.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

using Handler = BrinkoTrackableEventHandler;

void ChangeLetterN(bool withTilde) {
  const Ref<Object> target = Handler::FindShown(Handler::HasSwitchNN);
  // With no such target on show, the choice is dropped and displayExpNN keeps its value.
  if (!target) return;
  TargetScene& gen = BrinkoDataTrackable::StartAfresh(*target);
  MainSceneLink::Instance().displayExpNN = withTilde;
  (withTilde ? dispatch::Lettered("nnandu") : dispatch::Nest()).place(gen);
}

void ChangeCompanion(INTELLIGENCE intelligence) {
  const Ref<Object> target = Handler::FindShown(
      [](std::string_view name) { return name == TargetTables::kInterIntraFace; });
  if (!target) return;
  // INTRA stores true and anything else false; the content itself is built from the intelligence
  // passed in.
  BrinkoDataTrackable::Instance().displayExpInter = intelligence == INTELLIGENCE::INTRA;
  BrinkoDataTrackable::AddCompanion(BrinkoDataTrackable::StartAfresh(*target),
                                    {.intelligence = intelligence, .type = NameOf(intelligence)});
}

}  // namespace

void MainSceneBridge::Wake() {
  MainSceneLink& link = MainSceneLink::Instance();
  link.trackerWanted.Connect(*this, [] { Tracker::Instance().Initialize(); });
  // This only raises a flag on the controller; no trackables are set during the signal.
  link.trackablesNeeded.Connect(*this,
                                [] { BrinkoARController::Shared().needSetTrackables = true; });
  link.contentDropped.Connect(*this, Handler::DropAll);
  link.contentWanted.Connect(*this, Handler::FindAllInSight);
  link.letterNChosen.Connect(*this, ChangeLetterN);
  link.companionChosen.Connect(*this, ChangeCompanion);
}

// Needs a TrackingCamera on the same object. While that camera is disabled, the last value stays
// in the link.
void MainSceneBridge::Update() {
  // A camera that rests behind a window still has its picture when the window closes.
  const Ref<TrackingCamera> eye = object->Get<TrackingCamera>();
  if (eye->IsEnabled()) MainSceneLink::Instance().hasCameraPicture = eye->HasPicture();
}

}  // namespace brinko

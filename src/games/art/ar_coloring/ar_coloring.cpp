/*
 * Runs a colouring activity seen through the camera: it loads a model, waits until the tracker has
 * the sheet, puts the drawing target on it, and answers the fact and photo buttons. The scene's
 * MakeReady loads the model, and its Start then turns the camera on and begins the wait. Sounds,
 * pictures and models come from one `vfs`, which the first LoadObject opens, so facts need that
 * call first. The reminder is hidden while the marker reports the sheet as detected.
 */
#include "games/art/ar_coloring/ar_coloring.h"

#include <future>

#include "ar/brinko_ar_controller.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/record.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/art/album.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object_template.h"
#include "platform/tracking/image_target.h"
#include "platform/tracking/tracker.h"

namespace brinko::art {

ARColoringObjectView::SequenceGenerator::SequenceGenerator(int n) {
  for (int index = 0; index < n; ++index)
    seq.push_back(index);
}

// `idx` starts at -1, so the first call shuffles. With three facts, calls 1 to 3 walk through one
// shuffle; call 4 finds `idx` at 3 and shuffles again, so it may give the fact of call 3 once
// more. `n` must be at least 1, since an entry is read even straight after a shuffle.
int ARColoringObjectView::SequenceGenerator::Next() {
  if (idx < 0 || idx >= static_cast<int>(seq.size())) {
    idx = 0;
    Random::Shuffle(seq);
  }
  return seq[idx++];
}

void ARColoringObjectView::Init() {
  if (std::exchange(initialized, true)) return;
  const std::string language = Language::Code();
  vfs = VFS::InBundles({"/" + language + "/", "/"});
  instructionClip = vfs.Get<AudioClip>(std::string("Sounds/Instructions/") + kInstruction);
  // A marker that is made later gets the same handler in PutSheetOnTarget.
  if (marker) marker->onDetected = [this](bool detected) { OnMarkerDetected(detected); };
}

void ARColoringObjectView::LoadObject(const std::string& id) {
  Init();
  objectId = id;
  if (lastObject) lastObject->Destroy();
  const Asset<ObjectTemplate> model = vfs.Require<ObjectTemplate>("Models/" + modelPrefix + id);
  lastObject = model->Instantiate(*drawingTarget->object);
  drawingTarget->SetObject(lastObject);
  if (imgObject) imgObject->sprite = vfs.Get<Sprite>("Images/TargetObjects/" + id + "_target_ar");
  if (audioInstruction && instructionClip) {
    audioInstruction->clip = instructionClip;
    audioInstruction->Play();
  }
  if (canvasGroup) canvasGroup->SetShown(true);
}

void ARColoringObjectView::OnMarkerDetected(bool detected) {
  if (reminderTarget) reminderTarget->SetActive(!detected);
}

void ARColoringObjectView::StartTracking() {
  BrinkoInfo::ActiveCamera(true);
  if (lightsCamera) lightsCamera->SetActive(true);
  BrinkoARController::Shared().needSetTrackables = true;
  Run(PutSheetOnTarget());
}

Task ARColoringObjectView::PutSheetOnTarget() {
  Ref<ImageTarget> target;
  co_await Until(
      [&] { return static_cast<bool>(target = Tracker::Instance().FindTarget(sheetName)); });
  // The local pose is cleared after the move, so the sheet lies squarely on its target whatever
  // pose it had at the root.
  drawingTarget->object->SetParent(target->object, Keep::Local);
  drawingTarget->object->SetLocalPosition({0, 0, 0});
  drawingTarget->object->SetLocalRotation({});
  drawingTarget->object->SetLocalScale(Vec3(1));
  // It listens to the target it now sits on from its first frame.
  marker = drawingTarget->object->Add<ARColoringMarkerBehaviour>();
  marker->drawingTarget = drawingTarget;
  marker->onDetected = [this](bool detected) { OnMarkerDetected(detected); };
}

void ARColoringObjectView::PlayDidYouKnow() {
  LogInfo("{} - PlayDidYouKnow()", challengeSlug);
  const std::string name = objectId + "_didyouknow_" + std::to_string(dynSeq.Next());
  const Asset<AudioClip> clip = vfs.Get<AudioClip>("Sounds/DidYouKnow/" + name);
  // Leaving before Stop lets the sound that is playing go on when the fact has no clip.
  if (!clip || !audioInstruction) return;
  audioInstruction->Stop();
  audioInstruction->clip = clip;
  audioInstruction->Play();
  const kit::SpeechBanner banner = Banner();
  banner.SetLinesByLeght(Texts::GetTextActivities(name));
  banner.ShowMessage(clip->Length() + 0.5f);
}

void ARColoringObjectView::TouchTakeScreeshot() {
  Run(TakePictureCR());
}

Task ARColoringObjectView::TakePictureCR() {
  return TakePhoto(*canvasGroup, audioTakePhoto.Get(), picturesTaken);
}

void ARColoringSceneBase::MakeReady() {
  complexity = Complexity::Moderate;
  BrinkoARController::Shared().arInChallenge = true;
  objectView->LoadObject(objectId);
}

void ARColoringSceneBase::Start() {
  BeginPlay();
  objectView->StartTracking();
  // Opening is recorded for this slug alone, and only when the scene was given a card.
  if (Slug() == "VIS_NAT_3D_Coloring_Zeppelin" && !UNAME_AC.IsNone())
    kit::Record("STATIC_OPT", true, UNAME_AC);
}

}  // namespace brinko::art

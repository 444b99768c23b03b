/*
 * Switches the camera view on and off, and builds its panels. EnableAR turns on the camera and its
 * lights, hands the reminder sign to the shared AR switches and starts the frame breathing;
 * HideARView undoes the camera part and brings the banner back. AddARView creates the panels and
 * fills the view's fields, and has to run before the view's methods, because HideARView and the
 * photo task use canvasGroup unchecked.
 */
#include "games/art/morvi_ar_view.h"

#include "ar/brinko_ar_controller.h"
#include "backend/review_logs.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/turn_game.h"
#include "core/brinko_info.h"
#include "games/art/album.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_style.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

/// The frame around the picture to scan breathes once the view asks for it.
Asset<AnimatorController> MaskAnimations() {
  // Grows the frame by 6 per cent and back within one unit of clip time. The state machine below
  // holds it still in mask_idle until touch_correct becomes true.
  const auto breathe = MakeAsset<AnimationClip>("mask_breathe", true);
  breathe->Scale("", {{0, Vec3(1)}, {0.5f, Vec3(1.06f)}, {1, Vec3(1)}}).Relative();
  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer("Mask")
      .State("mask_idle")
      .State("mask_breathe", breathe)
      .When("touch_correct == true", "mask_idle", "mask_breathe");
  return controller;
}

}  // namespace

void MorviARView::EnableAR() {
  BrinkoInfo::ActiveCamera(true);
  if (lightsCamera) lightsCamera->SetActive(true);
  BrinkoARController::Switches& ar = BrinkoARController::Shared();
  // These switches are shared and not owned by the view, so the sign is set anew each time a view
  // is enabled.
  ar.arInChallenge = true;
  ar.needSetTrackables = true;
  ar.maskTargetAux = reminderTarget;
  BeginMoveTarget();
}

void MorviARView::BeginMoveTarget() {
  // A view without an animated frame is allowed; the camera still starts.
  if (!animMaskTarget) return;
  animMaskTarget->SetBool("touch_correct", true);
  // Slows the breathing: at 0.3 a cycle takes about 3.3 times its normal length.
  animMaskTarget->speed = 0.3f;
}

void MorviARView::HideARView() {
  StopCameraMainTracking();
  canvasGroup->SetShown(false);
  Banner().ShowMessage();
}

// Also ends the review timer and marks the play reminder as done, so leaving the view by another
// way than HideARView still needs this call.
void MorviARView::StopCameraMainTracking() {
  BrinkoReviewLogs::StopTimer();
  BrinkoReminderPlayTracking::Switches& reminder = BrinkoReminderPlayTracking::Shared();
  reminder.beginPlayReminder = false;
  reminder.donePlayReminder = true;
  Run(SwitchCameraOff());
}

Task MorviARView::SwitchCameraOff() {
  BrinkoInfo::ActiveCamera(false);
  if (lightsCamera) lightsCamera->SetActive(false);
  co_await NextFrame();
}

void MorviARView::TouchTakeScreeshot() {
  Run(TakePictureCR());
}

Task MorviARView::TakePictureCR() {
  return TakePhoto(*canvasGroup, audioTakePhoto.Get(), picturesTaken);
}

// Fills the fields of view and returns the root and the picture, which the caller still has to
// complete. The child names matter too: the clay scene finds the line's label as ShowTheSheet.
ARViewParts AddARView(Object& parent, MorviARView& view, Text line) {
  Object& root = theme::AddBox(parent, "ARView");
  view.canvasGroup = root.Add<CanvasGroup>();
  // IsShown reads this group's alpha, so the view counts as not shown from the start.
  view.canvasGroup->SetShown(false);
  view.audioTakePhoto = root.Add<AudioSource>();
  view.audioTakePhoto->playOnWake = false;
  view.audioTakePhoto->clip = kit::Effect("Art/camera_shutter");
  view.audioDidYouKnow = root.Add<AudioSource>();
  view.audioDidYouKnow->playOnWake = false;

  Image& reminder = theme::AddPanel(root, "ReminderTarget", {.y = 0.6f, .w = 150, .h = 180},
                                    {.color = kWhite.WithAlpha(0.94f)});
  view.reminderTarget = reminder.object;
  Image& mask = theme::AddPanel(*reminder.object, "MaskTarget", {.y = 0.62f, .w = 122, .h = 122},
                                {.color = theme::kBlue, .radius = 10});
  Animator& breathing = mask.object->Add<Animator>();
  breathing.SetController(MaskAnimations());
  view.animMaskTarget = breathing;
  Image& picture = theme::AddPicture(*mask.object, "TargetPicture", {}, {.w = -8, .h = -8});
  theme::AddLabel(*reminder.object, "ShowTheSheet", std::move(line),
                  {.y = 0.13f, .w = -16, .h = 40}, {.size = 11, .font = Typeface::PrintBold});

  theme::AddIconButton(root, "ButtonPhoto", "camera",
                       {.x = 0.7f, .y = 0, .w = 48, .h = 48, .dy = 30}, theme::kGreen)
      .onClick.Bind(view, &MorviARView::TouchTakeScreeshot);
  return {root, picture};
}

}  // namespace brinko::art

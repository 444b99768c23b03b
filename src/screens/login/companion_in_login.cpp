/*
 * Puts the companion's 3D model in a touchable view and gives it voice, blink and gestures. AddTo
 * makes the view first, then loads the model onto its stage and hangs the animator, blink and
 * speaker on this component. Lines from the shell and clips from the screens end in the same
 * Speak, while gestures are animator triggers.
 */
#include "screens/login/companion_in_login.h"

#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "shell/companion_lines.h"
#include "shell/companion_view.h"
#include "shell/speak.h"
#include "theme/view_3d.h"

namespace brinko {

Companion_In_Login& Companion_In_Login::AddTo(Object& canvas) {
  theme::View3D& view =
      theme::AddView3D(canvas, "Companion", {.y = 0, .w = 112, .h = 112, .dy = 2});
  // The pivot is at the bottom edge, so MoveDown shrinks the view towards its feet: at 0.72 the
  // 112 units of height become about 81, and the bottom stays put.
  view.object->Rect().SetPivot({0.5f, 0});
  view.object->Get<Image>()->takesTouches = true;
  view.restsWhileHidden = true;

  Object& body = Resources::Load<Model>("Prefabs/Companions/companion")->Instantiate(&view.Stage());
  body.SetLocalEuler({0, 180, 0});
  view.FrameStage(0.8f);

  auto& companion = body.Add<Companion_In_Login>();
  companion.view = view.object;
  companion.anim = body.Get<Animator>();
  companion.blink = CompanionBlink(*companion.anim);
  companion.speakCompanion = body.Add<Speak>();
  companion.speakCompanion->rendererCompanion = body.FindDeep("mouth")->Get<MeshRenderer>();
  view.object->Add<EventTrigger>()
      .On(PointerEventType::Down)
      .Bind(companion, &Companion_In_Login::Touch);
  return companion;
}

void Companion_In_Login::Wake() {
  UIViewsController::SetCompanionInLogin(speakCompanion);
}

void Companion_In_Login::LateUpdate() {
  // Once its animator has posed the frame, where the blink has moved its eyes.
  if (view && anim && speakCompanion)
    KeepCompanionPictures(view->Get<theme::View3D>()->GetCamera(), *anim, *speakCompanion, &blink);
}

// The name is part of the asset's path, so "Email_Used_Acount" must keep the spelling of its clip.
void Companion_In_Login::PlayLine(std::string_view name) {
  UIViewsController::PlayAudio(fmt::format("Companion/Login SignUp/{}", name));
}

void Companion_In_Login::PlayHello() {
  UIViewsController::PlayAudio("Companion/companion_hello");
}

void Companion_In_Login::PlayAudio(Asset<AudioClip> clip) {
  if (clip) speakCompanion->PlayVoiceSeq(std::move(clip));
}

void Companion_In_Login::SetCelebration() {
  anim->SetTrigger("celebration");
}

void Companion_In_Login::SetIdle() {
  anim->SetTrigger("idle");
}

void Companion_In_Login::MoveDown(bool down) {
  // Ends a scaling still under way, so that two quick calls do not pull the size both ways.
  Tween::Cancel(view);
  Tween::Scale(view, Vec3(down ? 0.72f : 1), 0.25f);
}

void Companion_In_Login::Touch() {
  // Touches during the wave or a celebration are dropped, so the greeting is not started again
  // over itself.
  if (!anim->IsInState("Companion State.companion_idle")) return;
  anim->SetTrigger("hello");
  PlayHello();
}

}  // namespace brinko

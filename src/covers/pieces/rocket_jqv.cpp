/*
 * Asks the animator for a launch on each tap, then watches its state every frame, so the sound
 * starts with the animation and not with the tap.
 */
#include "covers/pieces/rocket_jqv.h"

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"

namespace brinko {

void Rocket_Jqv::Start() {
  if (object->ChildCount() > 0) anim = object->Child(0).GetInChildren<Animator>();
  soundsHandler = object->GetInChildren<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Rocket_Jqv::Update() {
  if (!anim) return;
  // Each state sounds once on entering it after the other.
  if (launchArmed && anim->IsInState(kLaunch)) {
    launchArmed = false;
    idleArmed = true;
    Play("rocket_jqv_launch");
  } else if (idleArmed && anim->IsInState(kIdle)) {
    idleArmed = false;
    launchArmed = true;
  }
}

void Rocket_Jqv::OnPressClick() {
  if (!anim) return;
  // Set before the trigger fires, so a transition that tests both finds the number in place.
  anim->SetInteger("id", 1);
  anim->SetTrigger("go");
}

}  // namespace brinko

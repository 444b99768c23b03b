/*
 * Each frame compares the states of two animators with three armed flags and sounds a state's clip
 * once as it is entered. A tap only asks an animator for a change, so the sound follows the state
 * and not the tap. Nothing sounds until Start has found both animators.
 */
#include "experiences/catalogue/ghost.h"

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace brinko {

void Ghost::Start() {
  if (object->ChildCount() > 0) {
    Object& move = object->Child(0);
    animMove = move.Get<Animator>();
    if (move.ChildCount() > 0) anim = move.Child(0).Get<Animator>();
  }
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Ghost::Update() {
  if (!anim || !animMove) return;
  Enter(ghostScary, anim->IsInState(kScaryFace), "ghost_scary_face") ||
      Enter(ghostFlying, anim->IsInState(kFlying), "ghost_flying") ||
      Enter(ghostMove1, animMove->IsInState(kMove), "ghost_move_1");
}

bool Ghost::Enter(bool& armed, bool inState, std::string_view clip) {
  if (!armed || !inState) return false;
  // All three are armed before this one is cleared, since `armed` refers to one of them. After
  // "ghost_flying" sounds, ghostFlying alone is false, so it stays quiet until another state
  // sounds.
  ghostScary = ghostFlying = ghostMove1 = true;
  armed = false;
  if (soundsHandler) Play(clip);
  return true;
}

void Ghost::OnPress() {
  const int n = Random::Range(0, 3);
  Animator* machine = n == 2 ? animMove.Get() : anim.Get();
  if (!machine) return;
  machine->SetInteger("id", n);
  machine->SetTrigger("go");
}

Object& AddGhost(Object& character, const BehaviourRules& /*rules*/) {
  character.Add<Ghost>();
  return character;
}

}  // namespace brinko

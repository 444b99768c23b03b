/*
 * Each tap sinks a nail by one fixed step and sounds the blow, until the last blow is spent.
 * AddNail puts one component on the character and the mover on its node "nail"; Nail_Clavo's Start
 * then ties the two together. Until nailMain is set, presses do nothing.
 */
#include "experiences/catalogue/nail_clavo.h"

#include "content/sounds_handler.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"

namespace brinko {

void Nail_Clavo_Move::Start() {
  canUndo = true;
  times = 0;
}

void Nail_Clavo_Move::OnPress() {
  if (!canUndo || !nailMain) return;
  nailMain->Play(fmt::format("nail_clavo_effect_{}", Random::Range(1, 7)));
  UndoNail();
  // times still counts the blows before this one, so with kBlows at 4 the press that finds 3 is
  // the last.
  if (times == kBlows - 1) canUndo = false;
  ++times;
}

void Nail_Clavo_Move::UndoNail() {
  object->SetLocalPosition({0, object->LocalPosition().y - kBlow, 0});
}

void Nail_Clavo::Start() {
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  const Ref<Object> nail = object->FindDeep("nail");
  nailMove = nail ? nail->Get<Nail_Clavo_Move>() : nullptr;
  if (nailMove) nailMove->nailMain = *this;
}

Object& AddNail(Object& character, const BehaviourRules& /*rules*/) {
  character.Add<Nail_Clavo>();
  if (const Ref<Object> nail = character.FindDeep("nail")) {
    nail->Add<Nail_Clavo_Move>();
    // A thin nail is hard to hit: its target is a good deal wider than it.
    nail->Add<BoxCollider>(Vec3(0.45f, 1.4f, 0.45f)).center = {0, 0.2f, 0};
  }
  return character;
}

}  // namespace brinko

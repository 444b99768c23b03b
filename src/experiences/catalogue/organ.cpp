/*
 * Makes playable keys of the organ's parts and moves each on a damped spring. Organ's Start finds
 * the clips and equips the keys; from then on each Organ_Key runs by itself. A press or release
 * only flips pressed, and the endless Spring task reads that flag at each physics step to choose
 * where the key heads.
 */
#include "experiences/catalogue/organ.h"

#include <fmt/format.h>

#include "content/sounds_handler.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/effects/particles.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"

namespace brinko {

void Organ::Start() {
  // The handler has to be found before the loop, because AddOrganKeySound takes the clips from it.
  soundsHandler = object->GetInChildren<SoundsHandler>();
  if (!soundsHandler) soundsHandler = object->GetInParents<SoundsHandler>();
  struct Row {
    const char* node;
    const char* key;
    int offset;
  };
  // The rows share a note: key 4 on top gives 4 + 0 and key 1 at the bottom 1 + 3, both
  // "organ_n4".
  for (const Row& row : {Row{"keys_white_top", "key_white_top_0", 0},
                         Row{"keys_white_bottom", "keys_white_bottom_0", 3}}) {
    const Ref<Object> keys = object->FindDeep(row.node);
    for (int i = 1; i <= 4; ++i) {
      const Ref<Object> key = keys ? keys->Find(fmt::format("{}{}", row.key, i)) : nullptr;
      if (!key) continue;
      AddOrganComponents(*key);
      AddOrganKeySound(*key, i, row.offset);
    }
  }
}

void Organ::SetColor(Color color) {
  for (const Ref<Renderer>& drawn : object->GetAllInChildren<Renderer>()) {
    for (const Asset<Material>& material : drawn->GetMaterials()) {
      if (material->name.find("organ_wood") != std::string::npos) Tint(*material, color);
    }
  }
}

void Organ::AddOrganComponents(Object& key) {
  LogInfo("<experience> AddOrganComponents {}", key.name);
  AddBoxAroundParts(key);
  key.Add<Organ_Key>();
}

void Organ::AddOrganKeySound(Object& key, int i, int offset) {
  // Relies on AddOrganComponents having already put the Organ_Key on this key; the reference is
  // taken without a check.
  Organ_Key& spring = *key.Get<Organ_Key>();
  AddAudioSources(key, 1);
  spring.sounds = key.GetAll<AudioSource>();
  if (soundsHandler)
    spring.sounds.front()->clip = soundsHandler->GetSound(fmt::format("organ_n{}", i + offset));
  MusicNotes::AddMusicNotes(key, spring.sounds, {0, 0.5f, 0}, Vec3(0));
}

void Organ_Key::Start() {
  sounds = object->GetAll<AudioSource>();
  // The key must stand at rest here, as both spring targets are measured from this position.
  sp = object->LocalPosition();
  P = sp.y;
  Run(Spring());
}

void Organ_Key::OnPress() {
  // Set before the sound is looked at, so a key without a source still sinks.
  pressed = true;
  if (sounds.empty() || !sounds.front()) return;
  if (!sounds.front()->IsPlaying()) sounds.front()->Play();
}

void Organ_Key::Step(float dt) {
  const float height = object->LocalPosition().y;
  // From rest, a press with key_h 0.02 first moves the key 0.8 of the way, to -0.016. The next
  // step carries on by 0.9 of that move, to -0.0304, and the spring pulls it back to about
  // -0.0221, so the key slightly overshoots before it settles.
  v *= 1 - Kd;
  P = height + v * dt;
  const float target = pressed ? sp.y - key_h : sp.y;
  P += (target - P) * (pressed ? KsP : Ks);
  v = (P - height) / dt;
  object->SetLocalPosition({sp.x, P, sp.z});
}

Task Organ_Key::Spring() {
  while (true) {
    co_await PhysicsStep();
    Step(Time::kPhysicsStep);
  }
}

Object& AddOrgan(Object& character, const BehaviourRules& /*rules*/) {
  character.Add<Organ>();
  return character;
}

}  // namespace brinko

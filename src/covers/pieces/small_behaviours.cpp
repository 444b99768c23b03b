#include "covers/pieces/small_behaviours.h"

#include <algorithm>

#include "experiences/effects/props.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

namespace brinko {

void SpongeAlone::Start() {
  ps = object->GetInChildren<ParticleSystem>();
  if (!compound) {
    sponges = {object->Add<SpongeAnim>()};
    return;
  }
  for (int i = 0; i < object->ChildCount(); ++i) {
    Object& part = object->Child(i);
    if (part.Get<MeshRenderer>()) sponges.push_back(part.Add<SpongeAnim>());
  }
}

void SpongeAlone::Touch() {
  if (ps) ps->Play();
  bool first = true;
  for (const Ref<SpongeAnim>& sponge : sponges) {
    const float amount = Random::Range(0.3f, 0.5f);
    const float delay = first ? 0 : Random::Range(0.0f, 1.0f);
    first = false;
    if (sponge) sponge->Disturb(delay, amount);
  }
}

void PlaySoundInObject::PlaySound() {
  if (audioObject) {
    if (stopTouchAgain) {
      audioObject->Play();
    } else if (playedSound) {
      audioObject->Stop();
      playedSound = false;
    } else {
      audioObject->Play();
      playedSound = true;
    }
  }
  for (const Ref<AudioSource>& other : otherSounds) {
    if (other) other->Stop();
  }
}

void MoveAndScale::Set(Ref<Object> from, Ref<Object> to) {
  p1 = std::move(from);
  p2 = std::move(to);
  initialScale = object->LocalScale();
  startTime = Time::Now();
  go = true;
  // A scene is often built after its frame's updates, and drawn before the mover's first: the
  // object must not show at its end, at its full size, in the frame before its flight. It is left
  // where it is until then, as others on it take their rest from there.
  object->SetLocalScale(Vec3(0));
}

void MoveAndScale::Start() {
  // Once set, the object has been shrunk to nothing, and its size is the one that Set took.
  if (!go) initialScale = object->LocalScale();
  startTime = Time::Now();
}

void MoveAndScale::Update() {
  if (!go) return;
  const float t = (Time::Now() - startTime) / scalingDuration;
  const float blend = std::clamp(t, 0.0f, 1.0f);
  object->SetLocalScale(initialScale * blend);
  if (p1 && p2) object->SetPosition(glm::mix(p1->Position(), p2->Position(), blend));
  if (t >= 1) DestroyComponent();
}

void PhysicsSensor::OnTriggerEnter(Collider& other) {
  const Ref<Collider> entered(other);
  if ((mask & (1u << other.object->layer)) && std::ranges::count(objects, entered) == 0)
    objects.push_back(entered);
}

void PhysicsSensor::OnTriggerExit(Collider& other) {
  std::erase(objects, Ref<Collider>(other));
}

void MatSwap::SetMaterial(int index) {
  if (!m_skinnedMeshRenderer || index < 0 || index >= Count(materials)) return;
  m_skinnedMeshRenderer->SetMaterial(materials[index]);
  // A figure of ours is made of parts, each drawn by its own renderer below the mesh's object: the
  // skin is every submesh there that wears one of the choices.
  for (const Ref<Renderer>& drawn :
       m_skinnedMeshRenderer->object->GetAllInChildren<Renderer>(Search::All)) {
    for (int slot = 0; slot < drawn->MaterialCount(); ++slot) {
      if (std::ranges::count(materials, drawn->SharedMaterial(slot)) > 0)
        drawn->SetMaterial(materials[index], slot);
    }
  }
}

namespace {

/// The elephant's second skin: lilac where the first is a bluish grey, as light and as soft.
constexpr uint32_t kElephantSecondSkin = 0xb7a3d9;

/// A figure rigged as "ELEFANT_RIG" > "Elephant_GEO" > "group1" wears its skin on the kit's
/// "trunk", which carries the head, the legs and the tail, and may swap it for the second one.
void EquipMatSwap(Object& root, const Model& /*model*/) {
  const Ref<Object> rig = root.Find("ELEFANT_RIG/Elephant_GEO/group1");
  const Ref<Object> trunk = rig ? rig->FindDeep("trunk") : nullptr;
  const Ref<Renderer> skin = trunk ? trunk->Get<Renderer>() : nullptr;
  if (!skin || !skin->SharedMaterial()) return;
  MatSwap& swap = root.Add<MatSwap>();
  swap.m_skinnedMeshRenderer = skin;
  auto second = MakeAsset<Material>(*skin->SharedMaterial());
  second->color = Color::Hex(kElephantSecondSkin);
  swap.materials = {skin->SharedMaterial(), std::move(second)};
}

}  // namespace

void RegisterMatSwap() {
  Model::Built().Connect(EquipMatSwap);
}

}  // namespace brinko

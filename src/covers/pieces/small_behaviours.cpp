#include "covers/pieces/small_behaviours.h"

#include <algorithm>

#include "experiences/effects/props.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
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
}

void MoveAndScale::Start() {
  initialScale = object->LocalScale();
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
  if (m_skinnedMeshRenderer && index >= 0 && index < Count(materials))
    m_skinnedMeshRenderer->SetMaterial(materials[index]);
}

}  // namespace brinko

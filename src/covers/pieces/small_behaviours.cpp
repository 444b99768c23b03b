#include "covers/pieces/small_behaviours.h"

#include "experiences/effects/props.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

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

}  // namespace brinko

/*
 * Lets a finger's rubbing wash the pet at the pace of the scrubbing sound, since a step counts
 * only when no sound is playing.
 */
#include "hubs/pets/pet_realistic_bath.h"

#include "content/clips.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/input/input.h"

namespace brinko {

void PetRealisticBath::Start() {
  scrub = object->Add<AudioSource>();
  scrub->playOnWake = false;
  scrub->clip = Clips::GetAudioClip("Effects/effect_glass_wip", ClipKind::EN);
}

void PetRealisticBath::OnPressDrag() {
  if (!active || petDirtPercent < 1) return;
  const Vec2 finger = Input::PointerPosition();
  const bool rubbing = glm::distance(std::exchange(lastTouchPos, finger), finger) > 0.5f;
  if (rubbing && !scrub->IsPlaying()) {
    --petDirtPercent;
    scrub->Play();
    // False leaves the dirt showing, so the bubbles do not wash it off in one go.
    object->Get<PetRealistic>()->PlayEffect(PetRealistic::PetEffect::Bubbles, false);
  } else if (!rubbing && scrub->IsPlaying() && scrub->Position() > 0.5f) {
    scrub->Stop();
  }
}

}  // namespace brinko

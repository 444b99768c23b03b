/*
 * Small components that answer clicks, collisions, presses or running particles with sound. Most
 * play on their own object's source, which SourceOf adds when needed.
 */
#include "challenges/widgets/sound/sound_triggers.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace brinko {

void SoundOnEvent::Start() {
  if (cause == Cause::ButtonClick)
    object->Get<Button>()->onClick.Connect(*this, [this] { PlaySound(); });
}

void SoundOnEvent::PlaySound() {
  SourceOf(*object).PlayOneShot(sound);
}

void SoundOnEvent::PlayFor(Cause happened) {
  // Each handler reports its own cause, and those that were not chosen stay silent.
  if (happened == cause) PlaySound();
}

void PlaySoundOnCollide::OnCollisionEnter(const Collision& collision) {
  const bool counts =
      collideWithTag == Tags::Untagged || collision.other->object->tag == TagName(collideWithTag);
  // Starting at -1 lets a collision at time 0 sound. With a delay of 2, a sound at 5 s allows the
  // next one after 7 s; even with no delay, a second collision in the same frame is dropped.
  if (!counts || Time::Now() <= quietUntil) return;
  quietUntil = Time::Now() + delayToRepeat;
  PlayOn(SourceOf(*object), BuiltInClip(soundPath));
}

void PlayOnTouch::Start() {
  const Ref<Camera> camera = Camera::Main();
  if (const auto music = camera ? camera->object->Get<AudioSource>() : nullptr)
    bgClip = music->clip;
}

void PlayOnTouch::OnPress() {
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) {
    // Without a bgClip there is no music to spare, so every source found stops.
    if (!bgClip || source->clip != bgClip) source->Stop();
  }
  PlayOn(SourceOf(*object), startClip);
  // Cancels the swap left by an earlier press, which would otherwise replace the clip while it
  // plays again.
  StopAllTasks();
  if (endClip) After(startClip->Length(), [this] { SourceOf(*object).clip = endClip; });
}

void ToggleLightOnClick::OnPress() {
  light->SetEnabled(!light->IsEnabled());
  SourceOf(*object).Play();
}

void ParticleSystemSound::Update() {
  for (PSSound& entry : particles) {
    if (entry.audioPlayed || !entry.particleSystem->IsPlaying()) continue;
    if (!entry.audioSource->IsPlaying()) entry.audioSource->Play();
    // A looping entry is never marked, so its source starts again whenever it has ended while the
    // particles play.
    entry.audioPlayed = !entry.audioLoop;
  }
}

}  // namespace brinko

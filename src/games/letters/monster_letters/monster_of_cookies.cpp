/*
 * Drives the monster's gestures and sounds, and styles the particles of its bubbles and crumbs.
 * Each gesture is a task bracketed by Begin and End: Begin silences the idle loop and freezes the
 * countdown in Update, and End brings both back. When the countdown runs out, Update starts a
 * hungry or burp gesture of its own. The particle component works apart from this, restyling new
 * particles frame by frame while it is enabled.
 */
#include "games/letters/monster_letters/monster_of_cookies.h"

#include <algorithm>

#include "core/language.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko::monster_letters {

void MonsterOfCookies::Wake() {
  // The animator may be absent, so its uses are guarded and the sounds work without it. The audio
  // source is added when missing, which is why the other methods use it unchecked.
  animtr = object->GetInChildren<Animator>();
  audioSource = object->Get<AudioSource>();
  if (!audioSource) audioSource = object->Add<AudioSource>();
  audioSource->playOnWake = false;
  audioSource->volume = 0.7f;
  triggerRandomAnimation = static_cast<float>(Random::Range(7, 20));
}

void MonsterOfCookies::Start() {
  const std::string lang = Language::Code();
  soundsVfs = VFS::InBundles({"/" + lang + "/Sounds/", "/" + lang + "/", "/", "/Sounds/"});
  idleClip = soundsVfs.Require<AudioClip>("monster_idle_01");
  eatingClips = soundsVfs.Require<AudioClip>("monster_eating_01");
  angryClips = soundsVfs.Require<AudioClip>("monster_angry_01");
  hungryClips = soundsVfs.Require<AudioClip>("monster_hungry_01");
  burpClips = soundsVfs.Require<AudioClip>("monster_burp_01");
  happyPhraseClips = {soundsVfs.Require<AudioClip>("monster_oh_i_like_this"),
                      soundsVfs.Require<AudioClip>("monster_wonderful"),
                      soundsVfs.Require<AudioClip>("monster_yum_so_tasty")};
  angryPhraseClips = {soundsVfs.Require<AudioClip>("monster_argh_i_dont_like_this")};
  PlayIdleSound();
}

void MonsterOfCookies::Update() {
  // Returning before the subtraction freezes the countdown, so the time spent in a gesture does
  // not count towards the next one.
  if (!update) return;
  triggerRandomAnimation -= Time::Delta();
  if (triggerRandomAnimation >= 0) return;
  // Drawn again before the eating check, so a gesture that falls due while the monster eats is
  // dropped for a whole new interval instead of being tried again on the next frame.
  triggerRandomAnimation = static_cast<float>(Random::Range(7, 20));
  if (animtr && animtr->IsInState(kEatingState)) return;
  Run(Random::Range(0, 2) == 0 ? Hungry() : Burp());
}

// Makes the idle clip the source's own, looping clip. End later calls Play without naming a clip,
// so it depends on these settings staying in place; the gestures use PlayOneShot, which leaves
// them alone.
void MonsterOfCookies::PlayIdleSound() {
  audioSource->clip = idleClip;
  audioSource->loop = true;
  audioSource->Play();
}

void MonsterOfCookies::Begin(bool delayGestures) {
  update = false;
  // With 8.5 seconds left, an eat or anger makes it 11.5, and the count resumes from there at End.
  if (delayGestures) triggerRandomAnimation += 3;
  audioSource->Stop();
}

// Until a gesture gets here, the idle loop stays silent and no new idle gesture can start.
void MonsterOfCookies::End() {
  audioSource->Play();
  update = true;
}

float MonsterOfCookies::LengthOf(const Asset<AudioClip>& clip) {
  // The qualifier is needed: inside the class the plain name finds this method, which would then
  // call itself without end.
  return brinko::LengthOf(clip);
}

Task MonsterOfCookies::Eat() {
  Begin(true);
  if (animtr) animtr->SetTrigger("eat");
  co_await Seconds(1);
  audioSource->PlayOneShot(eatingClips);
  co_await Seconds(LengthOf(eatingClips));
  // Picked once and kept, so that the wait below matches the phrase that is played.
  const Asset<AudioClip>& phrase = Random::Pick(happyPhraseClips);
  audioSource->PlayOneShot(phrase);
  co_await Seconds(LengthOf(phrase));
  End();
}

Task MonsterOfCookies::Angry() {
  Begin(true);
  if (animtr) animtr->SetTrigger("angry");
  audioSource->PlayOneShot(angryClips);
  audioSource->PlayOneShot(Random::Pick(angryPhraseClips));
  // Both clips start together and the wait follows angryClips alone, so the length of the phrase
  // does not change when End runs.
  co_await Seconds(LengthOf(angryClips));
  End();
}

Task MonsterOfCookies::Burp() {
  // No delay is added, since Update has already drawn a new interval before it runs this gesture.
  Begin(false);
  if (animtr) animtr->SetTrigger("burp");
  audioSource->PlayOneShot(burpClips);
  co_await Seconds(LengthOf(burpClips));
  End();
}

Task MonsterOfCookies::Hungry() {
  Begin(false);
  if (animtr) animtr->SetTrigger("hungry");
  audioSource->PlayOneShot(hungryClips);
  co_await Seconds(LengthOf(hungryClips));
  End();
}

void ColorBubblesParticles::Start() {
  if (!particleSys) particleSys = object->Get<ParticleSystem>();
  // The middle of the range, 1 for the default 0.5 and 1.5. It is worked out once, so later
  // changes to the limits leave it as it is.
  startSizeBase = (startSizeMin + startSizeMax) / 2;
}

void ColorBubblesParticles::EnableEmission() {
  if (particleSys) {
    particleSys->emission = true;
    particleSys->Play();
  }
  SetEnabled(true);
}

void ColorBubblesParticles::DisableEmission() {
  if (particleSys) particleSys->emission = false;
  SetEnabled(false);
}

// A burst leaves the emission flag as it was, but the component must be enabled for Update to
// style the burst's particles.
void ColorBubblesParticles::Emit(int quantity) {
  if (particleSys) particleSys->Emit(quantity);
  SetEnabled(true);
}

Particle ColorBubblesParticles::SetParticleSize(Particle particle) {
  // The draw is a factor on the base, not the size itself: limits of 1 and 3 give a base of 2 and
  // sizes from 2 to 6.
  particle.startSize = startSizeBase * Random::Range(startSizeMin, startSizeMax);
  if (!particleColors.empty()) particle.startColor = Random::Pick(particleColors);
  return particle;
}

void ColorBubblesParticles::Update() {
  if (!particleSys) return;
  // The live particles are the system's own, so they are read and written in place.
  for (Particle& particle : particleSys->Particles()) {
    // A particle carries no mark of its own, so its start size serves as one: a size found in the
    // list means that it has been styled. The exact comparison works because the stored number is
    // a copy of the particle's own.
    if (std::ranges::find(particleSizesUsed, particle.startSize) != particleSizesUsed.end())
      continue;
    particle = SetParticleSize(particle);
    particleSizesUsed.push_back(particle.startSize);
  }
}

}  // namespace brinko::monster_letters

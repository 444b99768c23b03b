/*
 * Switches bedroom props and passes animation events on to scene events. The lamp flips between
 * lit and unlit, whereas the clock runs separate tasks for shaking, fading and the time limit
 * until turnOffAlarm ends them.
 */
#include "games/social/courtesy/bedroom.h"

#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko::courtesy {

void Lamp::TurnOff() {
  if (!light) return;
  const bool wasOn = light->IsActive();
  light->SetActive(!wasOn);
  // The state before the switch picks the material. Without one the parts keep theirs, yet the
  // event still runs.
  const Asset<Material> m = wasOn ? materialOff : materialOn;
  for (const Ref<Object>& part : materialChangeList) {
    if (!part || !m) continue;
    if (const Ref<Renderer> renderer = part->Get<Renderer>()) renderer->SetMaterial(m);
  }
  customEvent.Emit();
}

void Clock::Start() {
  _audioSource = object->Get<AudioSource>();
  if (!_audioSource) _audioSource = object->Add<AudioSource>();
  _audioSource->clip = sfxRing;
  _audioSource->loop = true;
  _audioSource->Play();
  _initRingVolume = _audioSource->volume;
  Run(Vibrate());
  Run(alarmTimming());
  Run(soundControl());
}

Task Clock::Vibrate() {
  while (true) {
    co_await Seconds(0.02f);
    // Going back to no rotation first keeps the random tilts, from -8 to 7, from adding up.
    object->SetRotation(Quat(1, 0, 0, 0));
    object->Rotate({0, 0, static_cast<float>(Random::Range(-8, 8))});
  }
}

Task Clock::alarmTimming() {
  co_await Seconds(alarm_duration);
  turnOffAlarm();
}

Task Clock::soundControl() {
  co_await Seconds(decreaseVolumeAtSeconds);
  // With the default times the volume is at half after 3 s of fading and reaches the quarter that
  // ends the loop after 4.5 s, which is 7.5 s into the ringing.
  while (_audioSource->volume > 0.25f * _initRingVolume) {
    _decreaseVolumeDuration += Time::Delta();
    _audioSource->volume =
        _initRingVolume * (1 - 0.5f * _decreaseVolumeDuration / decreaseVolumeDuration);
    co_await NextFrame();
  }
}

void Clock::turnOffAlarm() {
  if (std::exchange(stopped, true)) return;
  // The tasks must stop before the clock is set upright, or the shaking could tilt it again.
  StopAllTasks();
  object->SetRotation(Quat(1, 0, 0, 0));
  _audioSource->loop = false;
  _audioSource->Stop();
  _audioSource->PlayOneShot(sfxSwitch);
  customEvent.Emit();
  DestroyComponent();
}

void BedroomAnimationManager::Relay(std::string_view operation) {
  using Operation = void (BedroomAnimationManager::*)();
  // Names are matched exactly, so an operation can be called by an animation once it has a row
  // here.
  static constexpr std::pair<std::string_view, Operation> kOperations[] = {
      {"ZoomingOut", &BedroomAnimationManager::ZoomingOut},
      {"Sunrise", &BedroomAnimationManager::Sunrise},
      {"AnimateCompanion", &BedroomAnimationManager::AnimateCompanion},
      {"StartLevel", &BedroomAnimationManager::StartLevel},
      {"EndLevelStartBloom", &BedroomAnimationManager::EndLevelStartBloom},
      {"EndLevelEndBloom", &BedroomAnimationManager::EndLevelEndBloom},
  };
  for (const auto& [name, call] : kOperations)
    if (name == operation) (this->*call)();
}

}  // namespace brinko::courtesy

/*
 * Switches off renderers and colliders, stops animators and pauses sounds under an object, noting
 * each one it changes so that Resume touches no others.
 */
#include "ar/paused_content.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace brinko {
namespace {

template <class T>
void DisableAll(Object& root, std::vector<Ref<Component>>& disabled) {
  for (const Ref<T>& component : root.GetAllInChildren<T>(Search::All)) {
    // What was already disabled is not noted, so Resume leaves it so.
    if (!component->IsEnabled()) continue;
    component->SetEnabled(false);
    disabled.push_back(component);
  }
}

}  // namespace

void PausedContent::Pause(Object& root) {
  DisableAll<Renderer>(root, hidden);
  DisableAll<Collider>(root, hidden);
  for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Search::All)) {
    // Without this test a second Pause would note 0 after the real speed, and Resume would end on
    // 0.
    if (animator->speed != 0) speeds.emplace_back(animator, std::exchange(animator->speed, 0.0f));
  }
  for (const Ref<AudioSource>& sound : root.GetAllInChildren<AudioSource>(Search::All)) {
    if (!sound->IsPlaying()) continue;
    sound->Pause();
    soundsInPause.push_back(sound);
  }
}

void PausedContent::Resume() {
  // The exchange empties the list for the next Pause; null references are skipped.
  for (const Ref<Component>& component : std::exchange(hidden, {})) {
    if (component) component->SetEnabled(true);
  }
  for (const auto& [animator, speed] : std::exchange(speeds, {})) {
    if (animator) animator->speed = speed;
  }
  for (const Ref<AudioSource>& sound : std::exchange(soundsInPause, {})) {
    if (sound) sound->Resume();
  }
}

}  // namespace brinko

/*
 * Instantiates the prefab for `experienceId` under this object, then passes triggers, a parameter
 * and sounds on to that instance.
 */
#include "content/ab_object_instancer.h"

#include "content/sounds_handler.h"
#include "content/word_assets.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"

namespace brinko {

void ABObjectInstancer::Start() {
  if (const auto prefab = WordAssets::GetExperiencePrefab(experienceId))
    instance = prefab->Instantiate(object);
}

// Like the two methods below, needs `instance`, so it is for use after `Start` has found a prefab.
void ABObjectInstancer::Animate(std::string_view trigger) {
  instance->GetInChildren<Animator>()->SetTrigger(trigger);
}

void ABObjectInstancer::SetParamAnim(int id) {
  instance->GetInChildren<Animator>()->SetInteger("id", id);
}

void ABObjectInstancer::PlayAudio(int index) {
  AudioSource& source = object->GetOrAdd<AudioSource>();
  source.clip = At(instance->Get<SoundsHandler>()->sounds, index);
  source.Play();
}

}  // namespace brinko

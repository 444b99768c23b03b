#include "experiences/experience_tv.h"

#include "ar/brinko_data_trackable.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"

namespace brinko {

void ExperienceTV::Create(TargetScene& gen) {
  const std::array<ExperienceRequest, 5> programme{{
      {.slug = "dolphin"},
      {.slug = "airplane", .slugEnv = Random::Range(0, 2) == 0 ? "zeppelin" : ""},
      {.slug = "elephant"},
      {.slug = "unicorn", .addLetter = true},
      {.slug = "yeti", .addLetter = true},
  }};
  BrinkoDataTrackable::AddExpFromBundle(gen, Random::Pick(programme));
}

Task ExperienceTV::PlayIntro() {
  // The sources go with the sparkles: the target's own object outlives its content.
  sounds = AddAudioSources(WordAssets::GetPrefab("TQ/ParticleSystemTV")->Instantiate(object), 2);
  PlayFromClip(Clips::GetAudioClip("Effects/magic_effect_touch", ClipKind::EN));
  // New content that takes the target in the same frame finds this component still there, and
  // waits for its intro after it is gone: nothing of it is touched after the wait.
  const Ref<AudioSource> second = sounds[1];
  co_await Seconds(1.5f);
  if (second)
    second->PlayOneShot(Clips::GetAudioClip("Effects/magic_effect_intro", ClipKind::EN), 0.5f);
}

}  // namespace brinko

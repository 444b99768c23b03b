/*
 * Loads the clip once, at the start, so a later change of language doesn't replace it.
 */
#include "behaviours/audio_lang_loader.h"

#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/object.h"

namespace brinko {

void AudioLangLoader::Start() {
  const std::string clipPath = ReplaceAll(path, "%lang", Language::Code());
  const Asset<AudioClip> clip = Resources::Load<AudioClip>(clipPath);
  // Only logged: the source is still assigned the empty clip. The object must have an
  // `AudioSource`.
  if (!clip) LogMissing(clipPath);
  object->Get<AudioSource>()->clip = clip;
}

}  // namespace brinko

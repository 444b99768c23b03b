#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {

/// Gives its object's source a built-in spoken line in the language of the app.
class AudioMap final : public Component {
 public:
  std::string audio_name;
  /// The teacher speaks when this is off.
  bool voiceCompanion = true;

  void Start() override;
};

/// Lets an animation's event start one of several sources.
class AudioSourceAnimationHelper final : public Component {
 public:
  std::vector<Ref<AudioSource>> audioSources;

  void Play(int index) { At(audioSources, index)->Play(); }
};

}  // namespace brinko

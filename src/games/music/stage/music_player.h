#pragma once

#include "platform/audio/audio_source.h"

namespace brinko {

/// Plays a piece, and fades it out after a time. A fade leaves the clip running unheard.
class MusicPlayer final : public Component {
 public:
  Ref<AudioSource> audioSource;
  /// The seconds that a fade from full volume takes.
  float toggleVolumeInSeconds = 1;
  /// The source's volume at start.
  float initVolume = 1;

  void Start() override;
  /// From its start; a volume of exactly 0 is the volume at start.
  void PlayClipForSeconds(Asset<AudioClip> clip, int seconds, float volume);
  /// Fades out after `delay`.
  void EndPlay(float delay);

 private:
  Task Play(int seconds);
  Task End(float delay);
  Task FadeOut();

  TaskHandle playClip;
  bool started = false;
};

}  // namespace brinko

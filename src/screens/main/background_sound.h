#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"

namespace brinko {

/// The main scene's music, and the button that switches it.
class BackgroundSound final : public Component {
 public:
  Ref<AudioSource> source;
  Ref<Image> icon;

  void ReviewSoundBackgroud();
  void SetSoundBackground(bool on);
  void ChangeSoundBackground();
};

}  // namespace brinko

#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace brinko {

/// A button's click: from its own audio source, or else from the first of the scene's "UIButtons".
class UIButtonSound final : public Component {
 public:
  void PlaySound();

 private:
  Ref<AudioSource> shared;
};

namespace Letrania {

/// A button's sound with a little bounce. One that opens and closes something has a clip for each.
class UIButtonSound final : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<Asset<AudioClip>> buttonSounds;
  bool openAndClose = false;
  /// What it opens is open, so the next press plays the second clip.
  bool openButton = false;
  bool scaleInTouch = true;

  void PlaySoundTouchButton();
};

}  // namespace Letrania
}  // namespace brinko

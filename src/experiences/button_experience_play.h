#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

/// The button beside a story's character, which tells the story again.
class ButtonExperiencePlay final : public Component, public PressHandler {
 public:
  static constexpr char kTemplate[] = "Button Experience Play/button_experience_play";

  Ref<AudioSource> audioButton;

  /// Plays it a second later.
  void SetAudio(Asset<AudioClip> clip) {
    audioButton->clip = std::move(clip);
    PlayButton(true);
  }
  void PlayButton(bool delay) {
    audioButton->Stop();
    audioButton->PlayDelayed(delay ? 1 : 0);
  }
  void OnPress() override { PlayButton(false); }
};

}  // namespace brinko

#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {

/// The button that says again the sound of the letter being written. Its button calls
/// `PlayFoneticSoundLetter`.
class UIButtonPhoneticSound final : public Component {
 public:
  Ref<Object> containerButton;
  Ref<AudioSource> audioSource;
  /// The container's size, from the width of the screen.
  float scaler = 1;

  /// Keeps the letter's sound: its own, or else that of its first or second recording.
  void SetLetterSound(std::string_view letter);
  void PlayFoneticSoundLetter();

  void Start() override;

  /// 0.7 on the narrowest screens, 0.8 up to 200 canvas units, 1 on wider ones.
  static float ScaleFor(float screenWidth);
};

}  // namespace brinko

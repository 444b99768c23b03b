#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "theme/place.h"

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
  /// That sound of a letter, for whoever makes it ready before the letter is set.
  static Asset<AudioClip> SoundOf(std::string_view letter);
  void PlayFoneticSoundLetter();

  void Start() override;

  /// 0.7 on the narrowest screens, 0.8 up to 200 canvas units, 1 on wider ones.
  static float ScaleFor(float screenWidth);
};

/// A round speaker button that says the letter's sound, in a container of its own
/// ("ButtonPhoneticSound") that the screen's width scales. It starts shown; the games hide it
/// where the letter's sound is not wanted.
UIButtonPhoneticSound& AddPhoneticSoundButton(Object& parent, const theme::Place& place);

}  // namespace brinko

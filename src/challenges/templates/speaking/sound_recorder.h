#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"
#include "theme/place.h"

namespace brinko {

class Button;

/// Buttons with which a child records their voice, listens to it and moves on. It judges nothing.
class SoundRecorder final : public Component {
 public:
  Ref<Button> buttonRecord;
  Ref<Button> buttonStopRecord;
  Ref<Button> buttonPlay;
  Ref<Button> buttonStop;
  Ref<Button> buttonContinue;
  /// A recording is played as soon as it stops.
  bool autoPlay = true;
  float recordLimit = 10;

  Event<> onRecordStart;
  Event<> onRecordStop;
  Event<> onPlayStart;
  /// Only for the stop button, not when the recording has run out.
  Event<> onPlayStop;

  void OnPressRecord();
  void OnPressStopRecord();
  void OnPressPlay();
  void OnPressStop();
  void SetDisabled(bool value);
  /// Forgets the recording, and disables the panel.
  void ResetV();
  bool HasRecording() const { return static_cast<bool>(clip); }

  void Update() override;
  void OnDisable() override;

 private:
  enum class State { Disabled, Ready, Recording, Playing };

  void Enter(State next);

  State state = State::Disabled;
  Asset<AudioClip> clip;
  float recordedTime = 0;
};

SoundRecorder& AddSoundRecorder(Object& parent, const theme::Place& place);

}  // namespace brinko

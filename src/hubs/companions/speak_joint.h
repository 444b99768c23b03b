#pragma once

#include "content/experience.h"
#include "platform/scene/object.h"
#include "shell/speak.h"

namespace brinko {

/// Turns a jaw in step with whatever its source is playing.
class SpeakJoint final : public Experience {
 public:
  Ref<AudioSource> audioToSpeak;
  Ref<Object> joint;
  /// 0, 1 or 2 for x, y or z.
  int axis_index = 2;
  /// Degrees added at full voice, and at all times.
  float angle_open = 10;
  float angle_closed = 0;
  /// Holds the jaw in silence too, against any animation.
  bool always_active = true;
  float time_offset = 0;
  float mul = 1;
  /// The share of the way to its target that the jaw moves in a frame.
  float blend = 0.5f;
  bool inverse = false;

  void PlayVoiceSeq(const VoiceSeq& voice);
  void LoadVoiceSeq(const VoiceSeq& voice) { audioToSpeak->clip = voice.Clip(); }
  void PlayVoiceSeqLoaded();

  void Start() override { start_angle = joint->LocalEuler(); }
  void LateUpdate() override;

 private:
  Vec3 start_angle{0};
  float vv = 0;
  VoiceSeq current_voice;
};

}  // namespace brinko

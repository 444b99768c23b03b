/*
 * Turns a jaw by the loudness of the clip its audio source is playing; LateUpdate watches the
 * source, so a clip started elsewhere moves the jaw as well.
 */
#include "hubs/companions/speak_joint.h"

#include <algorithm>
#include <cmath>

namespace brinko {

void SpeakJoint::PlayVoiceSeq(const VoiceSeq& voice) {
  LoadVoiceSeq(voice);
  PlayVoiceSeqLoaded();
  current_voice = voice;
}

void SpeakJoint::PlayVoiceSeqLoaded() {
  SetAudioMixer(*audioToSpeak, "Challenges", "Voice");
  audioToSpeak->Play();
}

void SpeakJoint::LateUpdate() {
  if (audioToSpeak && audioToSpeak->clip && audioToSpeak->clip != current_voice.Clip()) {
    current_voice = audioToSpeak->clip;
    SetAudioMixer(*audioToSpeak, "Challenges", "Voice");
  }
  const bool playing = audioToSpeak && audioToSpeak->IsPlaying();
  float opening = 0;
  if (playing) {
    const float loudness = current_voice.GetValue(audioToSpeak->Position() + time_offset) * mul;
    if (std::isfinite(loudness)) opening = inverse ? 1 - loudness : loudness;
  }
  // Each frame closes the share `blend` of the gap: at 0.5 and full voice, a closed jaw goes to
  // 0.5, 0.75, 0.875. The clamp keeps louder values from opening it past angle_open.
  vv = std::clamp(vv + (opening - vv) * blend, 0.0f, 1.0f);

  if (vv <= 0.001f && !playing && !always_active) return;
  Vec3 angles = start_angle;
  angles[axis_index] += angle_open * vv + angle_closed;
  joint->SetLocalEuler(angles);
}

}  // namespace brinko

#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace brinko {

class MeshRenderer;

/// A voice clip and its loudness over time. Cheap to copy.
class VoiceSeq final {
 public:
  VoiceSeq() = default;
  VoiceSeq(Asset<AudioClip> clip) : clip(std::move(clip)) {}

  const Asset<AudioClip>& Clip() const { return clip; }
  /// From 0 to 1, which is the clip's loudest sample; 0 without a clip.
  float GetValue(float time) const;

 private:
  Asset<AudioClip> clip;
  /// Negative until it has been measured.
  mutable float peak = -1;
};

/// Plays a companion's voice, and opens its mouth in step with it.
class Speak final : public Component {
 public:
  /// Added to this object at the first line, when absent.
  Ref<AudioSource> audioToSpeak;
  /// Their blend shape is the open mouth. Either may be absent.
  Ref<MeshRenderer> rendererCompanion;
  Ref<MeshRenderer> rendererCompanion2;
  float mul = 1;
  /// The share of the way to its target that the mouth moves in a frame.
  float blend = 0.5f;
  /// The blend shape closes the mouth.
  bool inverse = false;
  /// The weight in silence.
  float default_value = 20;

  /// Cuts off the last line. A clip will do for the sequence.
  void PlayVoiceSeq(VoiceSeq voice, bool inLoop = false);
  void StopVoiceSeq();

  bool IsSpeaking() const { return audioToSpeak && audioToSpeak->IsPlaying(); }
  const VoiceSeq& CurrentVoice() const { return current_voice; }
  /// From 0 to 100.
  float MouthWeight() const;
  /// What it comes to, and then stays at, in silence.
  float RestingWeight() const;
  /// Its mouth at rest at once, as it would come to in silence, rather than easing there from
  /// closed over the frames ahead.
  void AtRest();

  void LateUpdate() override;

 private:
  VoiceSeq current_voice;
  float vv = 0;
};

}  // namespace brinko

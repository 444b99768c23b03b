/*
 * Drives a companion's mouth from the samples of the clip it is playing. `PlayVoiceSeq` starts the
 * sound and keeps the sequence; `LateUpdate` then reads the loudness at the source's position in
 * each frame and eases `vv` towards it. `vv` itself may leave the range 0 to 100, and is clamped
 * only on its way to the blend shapes.
 */
#include "shell/speak.h"

#include "platform/audio/samples.h"
#include "platform/base/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace brinko {

float VoiceSeq::GetValue(float time) const {
  if (!clip) return 0;
  const std::vector<float>& values = clip->GetSamples()->values;
  // The whole clip is scanned once, at the first reading, and copies made later carry the result
  // along.
  if (peak < 0) {
    peak = 0;
    for (const float value : values) {
      peak = std::max(peak, std::abs(value));
    }
  }
  // Covers silent clips and also empty ones, for which the modulo below would divide by zero.
  if (peak == 0) return 0;

  const double position = std::max(0.0, static_cast<double>(time) * clip->Frequency());
  const auto index = static_cast<size_t>(position);
  // Blends the two samples around the position. At 10.25, with magnitudes 0.2 and 0.6 and a peak
  // of 0.8, the result is 0.3 / 0.8 = 0.375. The index wraps, so the last sample blends into the
  // first.
  const float before = std::abs(values[index % values.size()]);
  const float after = std::abs(values[(index + 1) % values.size()]);
  return Lerp(before, after, static_cast<float>(position - std::floor(position))) / peak;
}

void Speak::PlayVoiceSeq(VoiceSeq voice, bool inLoop) {
  // Without a clip the line already playing goes on undisturbed.
  if (!voice.Clip()) {
    LogError("<sound><companion> - Clip NULL");
    return;
  }
  if (!audioToSpeak) {
    audioToSpeak = object->Add<AudioSource>();
    audioToSpeak->playOnWake = false;
  }
  audioToSpeak->clip = voice.Clip();
  if (inLoop) audioToSpeak->loop = true;
  audioToSpeak->group = "Challenges/Voice";
  audioToSpeak->Play();
  current_voice = std::move(voice);
}

void Speak::StopVoiceSeq() {
  // Stops the sound alone; closing the mouth is left to `LateUpdate`.
  if (audioToSpeak) audioToSpeak->Stop();
}

float Speak::MouthWeight() const {
  return std::clamp(vv, 0.0f, 100.0f);
}

float Speak::RestingWeight() const {
  return std::clamp(default_value, 0.0f, 100.0f);
}

void Speak::AtRest() {
  vv = RestingWeight();
  for (const Ref<MeshRenderer>& mouth : {rendererCompanion, rendererCompanion2}) {
    if (mouth) mouth->blendShapeWeight = MouthWeight();
  }
}

void Speak::LateUpdate() {
  float target = default_value;
  if (IsSpeaking()) {
    const float loudness = current_voice.GetValue(audioToSpeak->Position()) * 100 * mul;
    target = inverse ? 100 - loudness : loudness;
  }
  // With a blend of 0.5, a mouth at 0 and a target of 20, the frames give 10, 15, 17.5 and so on.
  // The step is per frame, not per second.
  vv += (target - vv) * std::clamp(blend, 0.0f, 1.0f);
  // Within a hair of it, it is there: a mouth at rest then stays exactly as it was.
  constexpr float kThere = 1e-3f;
  if (std::abs(target - vv) < kThere) vv = target;
  for (const Ref<MeshRenderer>& mouth : {rendererCompanion, rendererCompanion2}) {
    if (mouth) mouth->blendShapeWeight = MouthWeight();
  }
}

}  // namespace brinko

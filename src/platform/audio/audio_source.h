#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/component.h"

namespace brinko {

class AudioClip;
struct MixerVoice;

/// Plays clips by the game's clock, whatever its scale and with or without a device. It falls
/// silent, and plays nothing, while it is disabled or its object is inactive.
class AudioSource final : public Component {
 public:
  /// Giving it another clip ends the one that was playing; one-shots go on.
  Asset<AudioClip> clip;
  bool loop = false;
  /// Plays `clip`, if there is one by then, whenever the source becomes live.
  bool playOnWake = true;
  bool mute = false;
  float volume = 1;
  /// Speed and pitch alike: at 2 a clip takes half as long.
  float pitch = 1;
  /// The mixer group, such as "Challenges/Voice" (see Audio::SetGroupVolume); empty for none.
  std::string group;

  /// Starts `clip` over, or goes on from a pause or from `SetPosition`. Without a clip, nothing.
  void Play();
  /// Counts as playing while it waits.
  void PlayDelayed(float seconds);
  /// Plays over whatever else sounds. An absent clip is ignored.
  void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1);
  /// These three act on the one-shots too.
  void Stop();
  void Pause();
  void Resume();

  /// True for one-shots too, and false while paused.
  bool IsPlaying() const;
  /// Seconds into `clip`; 0 once it has stopped or ended.
  float Position() const;
  void SetPosition(float seconds);

  /// The amplitudes of what sounds now, in equal bands up to 22,050 Hz. `bands` is a power of two.
  std::vector<float> GetSpectrum(int bands) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  struct Playback {
    Asset<AudioClip> clip;
    uint64_t id = 0;
    bool oneShot = false;
    bool paused = false;
    float volume = 1;
    double delay = 0;
    double position = 0;
  };

  struct State {
    std::vector<Playback> playbacks;
    float cue = 0;
  };

  const Playback* Main() const;
  bool IsCurrent(const Playback& playback) const;
  bool EndsWithin(const Playback& playback, double seconds) const;
  void Begin(Playback playback);
  void Advance();
  /// `whole` decodes long clips whole rather than as they play.
  void AppendVoices(std::vector<MixerVoice>& voices, float gain, bool whole = false) const;

  Uncopied<State> state;
};

}  // namespace brinko

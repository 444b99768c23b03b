#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/samples.h"
#include "platform/audio/sound_file.h"

namespace brinko {

/// A sound that the mixer plays in a frame.
struct MixerVoice {
  /// The same in every frame for as long as the sound runs unbroken.
  uint64_t id = 0;
  /// Decoded whole, or else `encoded` is decoded as it plays.
  std::shared_ptr<const Samples> samples;
  std::shared_ptr<const EncodedSound> encoded;
  /// Where a new voice starts. After that it keeps the device's pace, so late frames do not
  /// click.
  double seconds = 0;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  /// It has reached its end by the game's clock; the device may still have the tail to play.
  bool finished = false;
};

/// Turns what the game is playing into samples for a device. The game's thread says once a frame
/// what sounds; the device's thread pulls. Nothing that a game can ask depends on the mixer.
class Mixer final {
 public:
  /// The device's format: this many floats a second, on one channel.
  static constexpr int kRate = 44100;

  using Voice = MixerVoice;

  /// Voices that are no longer listed fade out in a few milliseconds, unless they had finished.
  void SetVoices(std::vector<Voice> voices);

  /// Overwrites the buffer with the next samples. Callable from any thread.
  void Pull(std::span<float> buffer);

 private:
  struct Channel {
    Voice voice;
    /// For an encoded voice.
    std::unique_ptr<SoundReader> reader;
    double index = 0;
    float gain = 0;
    bool listed = true;

    size_t Size() const;
    int Rate() const;
    bool IsSpent() const;
    void AddTo(std::span<float> buffer);
  };

  std::mutex mutex;
  std::vector<Channel> channels;
};

}  // namespace brinko

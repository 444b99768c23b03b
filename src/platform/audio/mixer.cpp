/*
 * Mixes voices into a buffer at the device's rate. SetVoices matches the frame's list to the
 * channels by id, and Pull adds up the channels and limits the sum. Both hold the mutex while they
 * touch the channels. Between lists each channel moves its own position and gain on.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace brinko {
namespace {

// The most a gain may change per output value: from 0 to 1 takes about 353 values, or 8 ms.
constexpr float kGainStep = 1 / (0.008f * Mixer::kRate);

/// Bends the loudest values towards 1, so that many sounds at once do not crackle.
float Limit(float value) {
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(value) - kKnee;
  if (excess <= 0) return value;
  // Continues smoothly from the knee and stays within 1: a sum of 1.2 comes out at about 0.993.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), value);
}

}  // namespace

size_t Mixer::Channel::Size() const {
  return voice.samples ? voice.samples->values.size()
                       : static_cast<size_t>(voice.encoded->info.sampleCount);
}

int Mixer::Channel::Rate() const {
  return voice.samples ? voice.samples->rate : voice.encoded->info.rate;
}

bool Mixer::Channel::IsSpent() const {
  // A listed channel stays even past its end. Were it removed, the next list with its id would
  // start the sound again.
  if (listed) return false;
  const bool over = index < 0 || index >= static_cast<double>(Size());
  return (gain == 0 && voice.gain == 0) || (over && !voice.loop);
}

void Mixer::Channel::AddTo(std::span<float> buffer) {
  const size_t count = Size();
  const auto size = static_cast<double>(count);
  // How far to move in the clip per output value: a clip at 22,050 Hz moves by 0.5 at pitch 1, and
  // by 1 at pitch 2.
  const double step = static_cast<double>(voice.pitch) * Rate() / kRate;
  // In locals: for all that the compiler knows, the buffer's floats may be the channel's, and it
  // would read them again for every value.
  const bool loops = voice.loop;
  const float target = voice.gain;
  double at = index;
  float now = gain;
  const auto mix = [&](auto value) {
    for (float& output : buffer) {
      if (loops && (at < 0 || at >= size)) at -= std::floor(at / size) * size;
      // Moves towards the target by one step at most, and lands on it exactly, which IsSpent needs
      // when it compares with 0.
      now = std::clamp(target, now - kGainStep, now + kGainStep);
      output += now * value(at);
      at += step;
    }
  };
  if (voice.samples) {
    const std::span<const float> values = voice.samples->values;
    mix([values](double from) { return ValueAt(values, from); });
  } else {
    SoundReader& read = *reader;
    mix([&read, count](double from) {
      return ValueAt(count, from, [&read](size_t whole) { return read.At(whole); });
    });
  }
  index = at;
  gain = now;
}

void Mixer::SetVoices(std::vector<Voice> voices) {
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels)
    channel.listed = false;
  for (Voice& voice : voices) {
    const auto known = std::ranges::find(channels, voice.id,
                                         [](const Channel& channel) { return channel.voice.id; });
    if (known != channels.end()) {
      // Takes the new gain, pitch and loop but leaves `index` and the current gain alone, so the
      // sound runs on without a jump.
      known->voice = std::move(voice);
      known->listed = true;
    } else {
      Channel channel{.voice = std::move(voice)};
      if (channel.Size() == 0) continue;
      if (channel.voice.encoded)
        channel.reader = std::make_unique<SoundReader>(channel.voice.encoded);
      channel.index = channel.voice.seconds * channel.Rate();
      // A clip played from its start keeps its attack at full gain. One entered midway fades in,
      // since its first value may be far from 0.
      channel.gain = channel.index == 0 ? channel.voice.gain : 0;
      channels.push_back(std::move(channel));
    }
  }
  for (Channel& channel : channels) {
    // A finished voice keeps its gain and plays out until its index passes the end.
    if (!channel.listed && !channel.voice.finished) channel.voice.gain = 0;
  }
  // Here and not in Pull, so that the device's thread never frees memory.
  std::erase_if(channels, [](const Channel& channel) { return channel.IsSpent(); });
}

void Mixer::Pull(std::span<float> buffer) {
  std::ranges::fill(buffer, 0.0f);
  {
    const std::scoped_lock lock(mutex);
    // While nothing sounds, the device's thread only hears silence.
    if (channels.empty()) return;
    for (Channel& channel : channels)
      channel.AddTo(buffer);
  }
  // Needs no lock, as only the caller's buffer is touched.
  for (float& value : buffer)
    value = Limit(value);
}

}  // namespace brinko

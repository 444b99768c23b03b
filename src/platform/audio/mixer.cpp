#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace brinko {
namespace {

constexpr float kGainStep = 1 / (0.008f * Mixer::kRate);

/// Bends the loudest values towards 1, so that many sounds at once do not crackle.
float Limit(float value) {
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(value) - kKnee;
  if (excess <= 0) return value;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), value);
}

}  // namespace

bool Mixer::Channel::IsSpent() const {
  if (listed) return false;
  const bool over = index < 0 || index >= static_cast<double>(voice.samples->values.size());
  return (gain == 0 && voice.gain == 0) || (over && !voice.loop);
}

void Mixer::Channel::AddTo(std::span<float> buffer) {
  const std::vector<float>& values = voice.samples->values;
  const auto size = static_cast<double>(values.size());
  const double step = static_cast<double>(voice.pitch) * voice.samples->rate / kRate;
  for (float& output : buffer) {
    if (voice.loop && (index < 0 || index >= size)) index -= std::floor(index / size) * size;
    gain = std::clamp(voice.gain, gain - kGainStep, gain + kGainStep);
    output += gain * ValueAt(values, index);
    index += step;
  }
}

void Mixer::SetVoices(std::vector<Voice> voices) {
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels)
    channel.listed = false;
  for (Voice& voice : voices) {
    const auto known = std::ranges::find(channels, voice.id,
                                         [](const Channel& channel) { return channel.voice.id; });
    if (known != channels.end()) {
      known->voice = std::move(voice);
      known->listed = true;
    } else if (!voice.samples->values.empty()) {
      const double index = voice.seconds * voice.samples->rate;
      const float gain = index == 0 ? voice.gain : 0;
      channels.push_back({.voice = std::move(voice), .index = index, .gain = gain});
    }
  }
  for (Channel& channel : channels) {
    if (!channel.listed && !channel.voice.finished) channel.voice.gain = 0;
  }
  // Here and not in Pull, so that the device's thread never frees memory.
  std::erase_if(channels, [](const Channel& channel) { return channel.IsSpent(); });
}

void Mixer::Pull(std::span<float> buffer) {
  std::ranges::fill(buffer, 0.0f);
  {
    const std::scoped_lock lock(mutex);
    for (Channel& channel : channels)
      channel.AddTo(buffer);
  }
  for (float& value : buffer)
    value = Limit(value);
}

}  // namespace brinko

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

size_t Mixer::Channel::Size() const {
  return voice.samples ? voice.samples->values.size()
                       : static_cast<size_t>(voice.encoded->info.sampleCount);
}

int Mixer::Channel::Rate() const {
  return voice.samples ? voice.samples->rate : voice.encoded->info.rate;
}

bool Mixer::Channel::IsSpent() const {
  if (listed) return false;
  const bool over = index < 0 || index >= static_cast<double>(Size());
  return (gain == 0 && voice.gain == 0) || (over && !voice.loop);
}

void Mixer::Channel::AddTo(std::span<float> buffer) {
  const size_t count = Size();
  const auto size = static_cast<double>(count);
  const double step = static_cast<double>(voice.pitch) * Rate() / kRate;
  const auto value = [&](double at) {
    if (voice.samples) return ValueAt(voice.samples->values, at);
    return ValueAt(count, at, [this](size_t whole) { return reader->At(whole); });
  };
  for (float& output : buffer) {
    if (voice.loop && (index < 0 || index >= size)) index -= std::floor(index / size) * size;
    gain = std::clamp(voice.gain, gain - kGainStep, gain + kGainStep);
    output += gain * value(index);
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
    } else {
      Channel channel{.voice = std::move(voice)};
      if (channel.Size() == 0) continue;
      if (channel.voice.encoded)
        channel.reader = std::make_unique<SoundReader>(channel.voice.encoded);
      channel.index = channel.voice.seconds * channel.Rate();
      channel.gain = channel.index == 0 ? channel.voice.gain : 0;
      channels.push_back(std::move(channel));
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

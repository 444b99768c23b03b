#pragma once

#include <cstdint>
#include <memory>

namespace brinko {

class Mixer;

/// Connects the world's sound to the default speaker and microphone, where there are any.
class SoundDevices final {
 public:
  SoundDevices();
  ~SoundDevices();
  SoundDevices(const SoundDevices&) = delete;
  SoundDevices& operator=(const SoundDevices&) = delete;

  void SetPaused(bool paused);

 private:
  std::shared_ptr<Mixer> mixer;
  uint32_t speaker = 0;
};

}  // namespace brinko

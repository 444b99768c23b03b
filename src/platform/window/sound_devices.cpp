/*
 * Opens the default speaker, for which SDL calls `Pull` whenever it needs samples, and offers a
 * microphone whose recording SDL queues until it is read. The mixer is shared with `Audio`, while
 * the speaker's callback holds only a bare pointer to it, so the speaker must close before the
 * mixer goes.
 */
#include "platform/window/sound_devices.h"

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace brinko {
namespace {

/// Mono floats; SDL converts to and from what the hardware takes.
SDL_AudioSpec Format(int rate) {
  return {.freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024};
}

// Runs on SDL's audio thread. The size is in bytes: 4096 of them are 1024 samples.
void Pull(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Pull({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

class DeviceMicrophone final : public MicrophoneInput {
 public:
  ~DeviceMicrophone() override { Close(); }

  bool Open() override {
    const SDL_AudioSpec format = Format(Microphone::kRate);
    // Without a callback, SDL queues what it records for `Read` to fetch.
    device = SDL_OpenAudioDevice(nullptr, true, &format, nullptr, 0);
    // SDL opens devices paused; this starts the recording.
    if (device) SDL_PauseAudioDevice(device, false);
    return device != 0;
  }

  void Close() override {
    // Clearing the number makes a second call harmless, such as the destructor's after an explicit
    // `Close`.
    if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
  }

  void Read(std::vector<float>& values) override {
    std::array<float, 1024> chunk;
    // Empties the queue in pieces, the last of which may be short: 400 bytes add 100 values.
    while (const Uint32 size = SDL_DequeueAudio(device, chunk.data(), sizeof(chunk))) {
      values.insert(values.end(), chunk.begin(), chunk.begin() + size / sizeof(float));
    }
  }

 private:
  SDL_AudioDeviceID device = 0;
};

}  // namespace

SoundDevices::SoundDevices() : mixer(std::make_shared<Mixer>()) {
  // Without a sound card ALSA fills the terminal with complaints, but a sound server may still
  // work.
  if (std::error_code error; !std::filesystem::exists("/dev/snd", error)) {
    // SDL reads the hint as the audio subsystem starts, so it has to be set before that.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format = Format(Mixer::kRate);
    format.callback = Pull;
    format.userdata = mixer.get();
    speaker = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    // Does not depend on the speaker: a microphone is offered even if the speaker failed to open.
    if (SDL_GetNumAudioDevices(true) > 0) Microphone::Connect(std::make_unique<DeviceMicrophone>());
  }
  // Still zero if either the subsystem or the device failed, so both cases end in the warning.
  if (speaker) {
    Audio::Connect(mixer);
    SetPaused(false);
  } else {
    LogWarning("Running without sound: {}", SDL_GetError());
  }
}

SoundDevices::~SoundDevices() {
  Microphone::End();
  Microphone::Connect(nullptr);
  Audio::Connect(nullptr);
  // Closing ends the callbacks, and the mixer member is let go only after this body, so `Pull`
  // does not meet a dead mixer.
  if (speaker) SDL_CloseAudioDevice(speaker);
}

void SoundDevices::SetPaused(bool paused) {
  if (speaker) SDL_PauseAudioDevice(speaker, paused);
}

}  // namespace brinko

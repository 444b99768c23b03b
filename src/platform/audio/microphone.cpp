/*
 * Records from a connected input into a clip that the caller already holds. Start opens the input
 * and hands out silence, BeginFrame gathers what is heard, and Finish puts it into that same clip.
 * A recording is running exactly while `clip` is set.
 */
#include "platform/audio/microphone.h"

#include "platform/audio/samples.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

class FedInput final : public MicrophoneInput {
 public:
  explicit FedInput(const Samples& fed) : samples(Resample(fed, Microphone::kRate)) {}

  bool Open() override {
    frames = 0;
    next = 0;
    return true;
  }

  void Close() override {}

  void Read(std::vector<float>& values) override {
    // Counted from the start of the recording, so that rounding does not add up. At 60 frames a
    // second, 367.5 values a frame give ends of 367, 735 and 1102.
    const size_t end =
        std::min(++frames * Microphone::kRate / Time::kFramesPerSecond, samples.values.size());
    while (next < end)
      values.push_back(samples.values[next++]);
  }

 private:
  Samples samples;
  size_t frames = 0;
  size_t next = 0;
};

}  // namespace

void Microphone::Connect(std::unique_ptr<MicrophoneInput> input) {
  // Comes first, so that a running recording closes the input that it opened.
  End();
  World::Get<Microphone>().input = std::move(input);
}

void Microphone::Feed(const Samples& samples) {
  Connect(std::make_unique<FedInput>(samples));
}

bool Microphone::IsPresent() {
  return World::Get<Microphone>().input != nullptr;
}

Asset<AudioClip> Microphone::Start(float seconds) {
  auto& self = World::Get<Microphone>();
  self.Finish();
  if (!self.input || seconds <= 0 || !self.input->Open()) return nullptr;
  self.framesLeft = static_cast<int>(std::ceil(seconds * Time::kFramesPerSecond));
  std::vector<float> silence(static_cast<size_t>(seconds * kRate));
  self.clip = MakeAsset<AudioClip>("Microphone", Samples{std::move(silence), kRate});
  return self.clip;
}

void Microphone::End() {
  World::Get<Microphone>().Finish();
}

bool Microphone::IsRecording() {
  return static_cast<bool>(World::Get<Microphone>().clip);
}

Microphone::~Microphone() {
  Finish();
}

void Microphone::BeginFrame() {
  if (!clip) return;
  input->Read(heard);
  if (--framesLeft <= 0) Finish();
}

void Microphone::Finish() {
  if (!clip) return;
  input->Close();
  // Pads with silence or cuts, so that the clip keeps the length it was handed out with.
  heard.resize(clip->SampleCount());
  clip->SetSamples({std::exchange(heard, {}), kRate});
  clip = nullptr;
}

}  // namespace brinko

#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/world.h"

namespace brinko {

/// Where recordings come from. It is called on the game's thread.
class MicrophoneInput {
 public:
  virtual ~MicrophoneInput() = default;

  /// Starts listening, on one channel at Microphone::kRate. False when it cannot.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  /// Appends what was heard since the last call. Called once a frame while open.
  virtual void Read(std::vector<float>& values) = 0;
};

/// The default microphone. There is none until an input is connected.
class Microphone final : public Service {
 public:
  static constexpr int kRate = 22050;

  static void Connect(std::unique_ptr<MicrophoneInput> input);
  /// Connects a microphone that hears these samples, at the game's pace, in every recording.
  static void Feed(const Samples& samples);
  static bool IsPresent();

  /// A silent clip of that length, which gets its sound when the recording ends: by `End`, by
  /// another `Start`, or when the time is up. Absent without a microphone.
  static Asset<AudioClip> Start(float seconds);
  static void End();
  static bool IsRecording();

  ~Microphone() override;
  void BeginFrame() override;

 private:
  void Finish();

  std::unique_ptr<MicrophoneInput> input;
  Asset<AudioClip> clip;
  std::vector<float> heard;
  int framesLeft = 0;
};

}  // namespace brinko

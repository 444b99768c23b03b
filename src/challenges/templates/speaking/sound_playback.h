#pragma once

#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/speaking/sound_recorder.h"
#include "challenges/templates/speaking/word_road.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// A sheet of paper above the buttons.
Object& AddPage(Object& parent);

/// The child hears a sample, records it and listens back. Moving on counts as a right answer.
class RecordingDynamic : public ChallengeDynamic {
 public:
  Banks<Question> optionsBanks;
  int optionCount = 3;
  Ref<SoundRecorder> soundRecorder;
  /// Lit from the start to the first move on; may be absent.
  Ref<Object> lightScene;

  int GetTotalOptions() override { return optionCount; }
  void Init() override;

 protected:
  void AddRecorder();
  /// Shows the sample, and says it if the child is to hear it first.
  virtual Task PlayText() = 0;
  virtual Task OnContinueButtonPress();

  Question currentOption;
  /// The activity text that hands over to the child; none when empty.
  std::string afterSampleAudioId = "playback_after_sample";

 private:
  Task NewGame();
  void OnRecordStart();

  int optionsLeft = 0;
};

/// The sample is a text with a picture.
class SoundPlaybackDynamic final : public RecordingDynamic {
 public:
  void Build();

 private:
  Task PlayText() override;

  Ref<Image> image;
  Ref<Label> text;
};

/// The sample's options are words along a road, and a car sets the pace.
class SoundPlaybackRoadDynamic final : public RecordingDynamic {
 public:
  /// The clip of a word of the road: "canción" is said by "canci_on".
  static std::string txw(std::string_view word);

  void Build();

 private:
  Task PlayText() override;
  void DriveWhileRecording();

  Ref<WordRoad> road;
};

/// The child reads one text aloud, hears it read only by asking for that, listens to themselves,
/// and records again or moves on.
class SoundPlaybackReadDynamic final : public ChallengeDynamic {
 public:
  static constexpr const char* afterRecordClipId = "SPRD_After_Record";
  static constexpr const char* retryClipId = "SPRD_Retryss";

  Banks<Question> optionsBanks;
  float recordLimit = 10;
  Ref<Label> text;
  Ref<Object> recordView;
  Ref<Object> playbackView;
  Ref<Object> recordIcon;
  Ref<Object> stopIcon;

  void Build();
  int GetTotalOptions() override { return 1; }
  void Init() override;
  void Cleanup() override;

  void PlayExample();
  void PressRecord();
  void PlayRecording();
  void OnPressRetry();
  void OnPressOk();
  bool IsRecording() const { return recording; }

 private:
  void ShowRecordView(bool shown);
  Task SuccessCR();

  Question currentOption;
  Asset<AudioClip> clip;
  bool recording = false;
  bool exiting = false;
};

/// Goes before those, and is not seen when there is a microphone. Without one it says so, and
/// closes the challenge unless one comes within a few seconds.
class RequestMic final : public ChallengeDynamic {
 public:
  void Build();
  int GetTotalOptions() override { return 0; }
  void Init() override;

 private:
  Task WaitForMicrophone();
};

}  // namespace brinko

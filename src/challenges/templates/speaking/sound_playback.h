#pragma once

#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/speaking/sound_recorder.h"
#include "challenges/templates/speaking/word_road.h"

namespace brinko {

/// The child hears a sample, records it and listens back. Moving on counts as a right answer.
class RecordingDynamic : public ChallengeDynamic {
 public:
  Banks<Question> optionsBanks;
  int optionCount = 3;
  Ref<SoundRecorder> soundRecorder;

  int GetTotalOptions() override { return optionCount; }
  void Init() override;

 protected:
  void AddRecorder();
  /// Shows the sample, and says it if the child is to hear it first.
  virtual Task PlayText() = 0;
  virtual Task OnContinueButtonPress();
  /// A sheet of paper above the recorder.
  Object& AddPage();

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
  void Build();

 private:
  Task PlayText() override;
  void DriveWhileRecording();

  Ref<WordRoad> road;
};

/// The child reads one text aloud, and hears it read only by asking for that.
class SoundPlaybackReadDynamic final : public RecordingDynamic {
 public:
  void Build();

 private:
  Task PlayText() override;
  Task OnContinueButtonPress() override;
  Task PlayExample();
  void AfterRecord();

  Ref<Label> text;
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

#include "challenges/templates/speaking/sound_playback.h"

#include "challenges/framework/attempt.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/audio/microphone.h"
#include "shell/hand_hint.h"

namespace brinko {

void RecordingDynamic::AddRecorder() {
  soundRecorder = AddSoundRecorder(*object, {.y = 0, .h = 50, .dy = 29});
  soundRecorder->buttonContinue->onClick.Bind(*this, &RecordingDynamic::OnContinueButtonPress);
  soundRecorder->onRecordStart.Bind(*this, &RecordingDynamic::OnRecordStart);
}

Object& RecordingDynamic::AddPage() {
  return *theme::AddPanel(*object, "Page", {.w = -14, .h = -68, .dy = 28}, {.color = theme::kPaper})
              .object;
}

void RecordingDynamic::Init() {
  optionsLeft = optionCount;
  Run(NewGame());
}

Task RecordingDynamic::NewGame() {
  asking = false;
  soundRecorder->ResetV();
  currentOption = GetOption(optionsBanks);
  co_await PlayText();
  if (!afterSampleAudioId.empty()) co_await Seconds(PlayMessage(afterSampleAudioId));
  soundRecorder->SetDisabled(false);
  asking = true;
  const Ref<Object> button = soundRecorder->buttonRecord->object;
  UIViewsController::ShowHandHint(button, button, 2, 25, false, HHMode::CLICK);
}

void RecordingDynamic::OnRecordStart() {
  audioSource->Stop();
  UIViewsController::HideHandHint();
}

Task RecordingDynamic::OnContinueButtonPress() {
  Report(true, currentOption.optionData);
  if (--optionsLeft == 0) {
    Finish();
  } else {
    co_await NewGame();
  }
}

void SoundPlaybackDynamic::Build() {
  Object& page = AddPage();
  image = theme::AddPicture(page, "Picture", {}, {.y = 0.74f, .w = 80, .h = 80});
  text = theme::AddLabel(page, "Text", {}, {.y = 0.27f, .w = -16, .spanY = 0.48f}, {.size = 16});
  AddRecorder();
}

Task SoundPlaybackDynamic::PlayText() {
  image->sprite = GetSprite(currentOption.spriteId);
  text->text = currentOption.text;
  co_await Seconds(PlayInstruction());
  co_await AudioCR(GetAudioClip(currentOption.audioId));
  co_await Seconds(1);
}

void SoundPlaybackRoadDynamic::Build() {
  afterSampleAudioId = "playback_after_road";
  road = AddWordRoad(*object, {.w = 172, .h = -68, .dy = 28});
  AddRecorder();
  soundRecorder->onRecordStart.Bind(*this, &SoundPlaybackRoadDynamic::DriveWhileRecording);
  soundRecorder->onPlayStart.Bind(road, &WordRoad::StartPlay, WordRoad::Callbacks{});
  soundRecorder->onRecordStop.Bind(road, &WordRoad::StopPlay);
  soundRecorder->onPlayStop.Bind(road, &WordRoad::StopPlay);
}

Task SoundPlaybackRoadDynamic::PlayText() {
  road->Build(MathUtils::MapArray(currentOption.options,
                                  [](const Choice& word, int) { return word.text; }));
  co_await Seconds(PlayInstruction());
  const auto say = [this](int word) {
    Run(AudioCR(GetAudioClip(currentOption.options[word].audioId)));
  };
  const TaskHandle drive = road->StartPlay({.onWord = say});
  co_await drive;
}

void SoundPlaybackRoadDynamic::DriveWhileRecording() {
  road->StartPlay({.onGoal = [this] { PlayVerdict(true); },
                   // A frame later, since stopping starts the next drive in place of this one.
                   .onEnd = [this] { After(0, [this] { soundRecorder->OnPressStopRecord(); }); }});
}

void SoundPlaybackReadDynamic::Build() {
  optionCount = 1;
  afterSampleAudioId.clear();
  Object& page = AddPage();
  text = theme::AddLabel(page, "Text", {}, {.w = -18, .h = -52, .dy = 18}, {.size = 17});
  theme::AddIconButton(page, "ButtonExample", "speaker", {.y = 0, .w = 30, .h = 30, .dy = 22},
                       theme::kPurple)
      .onClick.Bind(*this, &SoundPlaybackReadDynamic::PlayExample);
  AddRecorder();
  soundRecorder->autoPlay = false;
  soundRecorder->recordLimit = 30;
  soundRecorder->onRecordStop.Bind(*this, &SoundPlaybackReadDynamic::AfterRecord);
  soundRecorder->onPlayStart.Connect(*this, [this] { audioSource->Stop(); });
}

Task SoundPlaybackReadDynamic::PlayText() {
  text->text = currentOption.text;
  PlayInstruction();
  co_return;
}

Task SoundPlaybackReadDynamic::PlayExample() {
  if (asking && !Microphone::IsRecording()) co_await AudioCR(GetAudioClip(currentOption.audioId));
}

void SoundPlaybackReadDynamic::AfterRecord() {
  PlayMessage("SPRD_After_Record");
}

Task SoundPlaybackReadDynamic::OnContinueButtonPress() {
  soundRecorder->SetDisabled(true);
  Report(true, currentOption.optionData);
  co_await FinishDynamic();
}

void RequestMic::Build() {
  Image& sign = theme::AddPanel(*object, "Microphone", {.w = 100, .h = 100},
                                {.color = theme::kPurple, .radius = theme::kRound});
  theme::AddIcon(*sign.object, "microphone", {.spanX = 0.6f, .spanY = 0.6f});
}

void RequestMic::Init() {
  if (Microphone::IsPresent()) return Finish();
  Run(WaitForMicrophone());
}

Task RequestMic::WaitForMicrophone() {
  constexpr float kPatience = 6;
  const TaskHandle waiting = After(std::max(kPatience, PlayMessage("microphone_missing")),
                                   [] { Attempt::CloseChallenge(); });
  co_await Until(Microphone::IsPresent);
  waiting.Stop();
  Finish();
}

}  // namespace brinko

/*
 * Runs speaking exercises over a shared recorder panel or, for the single reading text, over
 * buttons of its own. In the first kind, Init starts NewGame, which keeps the recorder disabled
 * while the subclass's PlayText presents the sample, and then enables it; the continue button
 * reports the question and leads to the next round or to the finish. The road variant also ties
 * the recorder's events to a car's drive. The reading variant switches between a record view and a
 * playback view, with `recording` and `exiting` deciding which taps count.
 */
#include "challenges/templates/speaking/sound_playback.h"

#include "challenges/kit/session.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/audio/microphone.h"
#include "platform/audio/samples.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "shell/hand_hint.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

// A subclass's Build has to call this before Init runs, since NewGame uses soundRecorder without
// checking it.
void RecordingDynamic::AddRecorder() {
  soundRecorder = AddSoundRecorder(*object, {.y = 0, .h = 50, .dy = 29});
  soundRecorder->buttonContinue->onClick.Bind(*this, &RecordingDynamic::OnContinueButtonPress);
  soundRecorder->onRecordStart.Bind(*this, &RecordingDynamic::OnRecordStart);
}

Object& AddPage(Object& parent) {
  return *theme::AddPanel(parent, "Page", {.w = -14, .h = -68, .dy = 28}, {.color = theme::kPaper})
              .object;
}

void RecordingDynamic::Init() {
  optionsLeft = optionCount;
  if (lightScene) lightScene->SetActive(true);
  Run(NewGame());
}

// Plays one round. ResetV drops the last recording, and as the recorder enables its continue
// button only when it holds one, each question needs a new recording before the child can move on.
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

// Cuts off what the challenge's own source is still playing, so that it does not run into the
// recording.
void RecordingDynamic::OnRecordStart() {
  audioSource->Stop();
  UIViewsController::HideHandHint();
}

// With an optionCount of 3, the first two presses lead to NewGame and the third to Finish. The
// light goes out on the first and stays out, since only Init turns it on.
Task RecordingDynamic::OnContinueButtonPress() {
  if (lightScene) lightScene->SetActive(false);
  Report(true, currentOption.optionData);
  if (--optionsLeft == 0) {
    Finish();
  } else {
    co_await NewGame();
  }
}

void SoundPlaybackDynamic::Build() {
  Object& page = AddPage(*object);
  // A stage light on the first sample.
  lightScene = theme::AddBorder(page, theme::kYellow, 14, 5).object;
  lightScene->name = "Light";
  lightScene->SetActive(false);
  image = theme::AddPicture(page, "Picture", {}, {.y = 0.74f, .w = 80, .h = 80});
  text = theme::AddLabel(page, "Text", {}, {.y = 0.27f, .w = -16, .spanY = 0.48f}, {.size = 16});
  AddRecorder();
}

// NewGame awaits this, so the recorder stays disabled until the clip and the second after it are
// over.
Task SoundPlaybackDynamic::PlayText() {
  image->sprite = GetSprite(currentOption.spriteId);
  text->text = currentOption.text;
  co_await Seconds(PlayInstruction());
  co_await AudioCR(GetAudioClip(currentOption.audioId));
  co_await Seconds(1);
}

// The replacements are applied one after another and also match inside a word: "balcones" gives
// "bal_cones". Only these lower-case forms are matched, so a capital "Á" stays as it is.
std::string SoundPlaybackRoadDynamic::txw(std::string_view word) {
  constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
      {"con", "_con"}, {"á", "_a"}, {"é", "_e"}, {"í", "_i"},
      {"ó", "_o"},     {"ú", "_u"}, {"ñ", "_n"}};
  std::string id(word);
  for (const auto& [from, to] : kReplacements) {
    id = ReplaceAll(id, from, to);
  }
  return id;
}

// The banks must be filled before this, as the letters for HoldReady are collected from their
// options. Listening back drives the car with empty callbacks, so that drive neither says the
// words nor stops the recorder.
void SoundPlaybackRoadDynamic::Build() {
  afterSampleAudioId = "playback_after_road";
  road = AddWordRoad(*object, {.w = 172, .h = -68, .dy = 28});
  AddRecorder();
  soundRecorder->onRecordStart.Bind(*this, &SoundPlaybackRoadDynamic::DriveWhileRecording);
  soundRecorder->onPlayStart.Bind(road, &WordRoad::StartPlay, WordRoad::Callbacks{});
  soundRecorder->onRecordStop.Bind(road, &WordRoad::StopPlay);
  soundRecorder->onPlayStop.Bind(road, &WordRoad::StopPlay);
  std::vector<Text> words;
  for (const auto& bank : optionsBanks) {
    for (const Question& question : bank->Options()) {
      for (const Choice& word : question.options)
        words.push_back(word.text);
    }
  }
  road->HoldReady(words);
}

Task SoundPlaybackRoadDynamic::PlayText() {
  road->Build(MathUtils::MapArray(currentOption.options,
                                  [](const Choice& word, int) { return word.text; }));
  co_await Seconds(PlayInstruction());
  const std::vector<Asset<AudioClip>> optionClips = MathUtils::MapArray(
      currentOption.options,
      [this](const Choice& word, int) { return GetAudioClip(txw(word.text.Utf8())); });
  // Each clip is started as the car reaches its word and is not awaited, so a long clip does not
  // hold up the car. The clips are in the order of the words given to the road, which lets the
  // index pick the right one.
  const auto say = [this, optionClips](int word) { Run(AudioCR(optionClips[word])); };
  const TaskHandle drive = road->StartPlay({.onWord = say});
  co_await drive;
}

// If the child stops first, onRecordStop halts the road, which cancels this drive and its onEnd
// with it.
void SoundPlaybackRoadDynamic::DriveWhileRecording() {
  road->StartPlay({.onGoal = [this] { PlayVerdict(true); },
                   // A frame later, since stopping starts the next drive in place of this one.
                   .onEnd = [this] { After(0, [this] { soundRecorder->OnPressStopRecord(); }); }});
}

void SoundPlaybackReadDynamic::Build() {
  using namespace theme;
  Object& page = AddPage(*object);
  text = AddLabel(page, "Text", {}, {.w = -18, .h = -52, .dy = 18}, {.size = 17});
  AddIconButton(page, "ButtonExample", "speaker", {.y = 0, .w = 30, .h = 30, .dy = 22}, kPurple)
      .onClick.Bind(*this, &SoundPlaybackReadDynamic::PlayExample);

  // Both views take this same place, so ShowRecordView has to show just one of them at a time.
  const Place panel{.y = 0, .h = 50, .dy = 29};
  recordView = AddBox(*object, "RecordView", panel);
  Button& record =
      AddIconButton(*recordView, "ButtonRecord", "microphone", {.w = 48, .h = 48}, kRed);
  record.onClick.Bind(*this, &SoundPlaybackReadDynamic::PressRecord);
  recordIcon = record.object->Find("Icon");
  stopIcon = AddIcon(*record.object, "stop", {.spanX = 0.62f, .spanY = 0.62f}, kWhite).object;

  playbackView = AddBox(*object, "PlaybackView", panel);
  AddIconButton(*playbackView, "ButtonListen", "play", {.w = 48, .h = 48})
      .onClick.Bind(*this, &SoundPlaybackReadDynamic::PlayRecording);
  AddIconButton(*playbackView, "ButtonRetry", "replay", {.w = 36, .h = 36, .dx = -58}, kOrange)
      .onClick.Bind(*this, &SoundPlaybackReadDynamic::OnPressRetry);
  AddIconButton(*playbackView, "ButtonOk", "check", {.w = 36, .h = 36, .dx = 58}, kGreen)
      .onClick.Bind(*this, &SoundPlaybackReadDynamic::OnPressOk);
}

// Also puts the microphone icon back, as PressRecord has swapped it for the stop icon by the time
// a retry returns here.
void SoundPlaybackReadDynamic::ShowRecordView(bool shown) {
  recordView->SetActive(shown);
  playbackView->SetActive(!shown);
  recordIcon->SetActive(true);
  stopIcon->SetActive(false);
}

void SoundPlaybackReadDynamic::Init() {
  exiting = recording = false;
  clip = {};
  ShowRecordView(true);
  currentOption = GetOption(optionsBanks);
  text->text = currentOption.text;
  PlayInstruction();
  asking = true;
}

// Ends the microphone only if a recording is still under way, and clears the flag so that a second
// call does nothing.
void SoundPlaybackReadDynamic::Cleanup() {
  if (std::exchange(recording, false)) Microphone::End();
}

// Ignored during a recording, which could otherwise pick up the sample.
void SoundPlaybackReadDynamic::PlayExample() {
  if (!recording) PlayOn(audioSource, GetAudioClip(currentOption.audioId));
}

// The same button starts and stops: `recording` tells which press this is.
void SoundPlaybackReadDynamic::PressRecord() {
  if (exiting) return;
  if (!recording) {
    recording = true;
    audioSource->Stop();
    clip = Microphone::Start(recordLimit);
    // A microphone that fails now leaves a silence, so that the child can still move on.
    if (!clip) clip = MakeAsset<AudioClip>("silence", Samples{});
    recordIcon->SetActive(false);
    stopIcon->SetActive(true);
    return;
  }
  recording = false;
  Microphone::End();
  ShowRecordView(false);
  PlayMessage(afterRecordClipId);
}

void SoundPlaybackReadDynamic::PlayRecording() {
  PlayOn(audioSource, clip);
}

// The old clip is kept until PressRecord replaces it.
void SoundPlaybackReadDynamic::OnPressRetry() {
  if (exiting) return;
  ShowRecordView(true);
  PlayMessage(retryClipId);
}

// Once `exiting` is set, further taps on ok, retry and record do nothing, so the answer is
// reported once.
void SoundPlaybackReadDynamic::OnPressOk() {
  if (std::exchange(exiting, true)) return;
  Run(SuccessCR());
}

Task SoundPlaybackReadDynamic::SuccessCR() {
  asking = false;
  Report(true, currentOption.optionData);
  Run(PlayCongrat());
  co_await Seconds(2);
  Finish();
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
  // The wait is the longer of 6 seconds and the message: a message of 4 seconds gives 6, one of 9
  // gives 9.
  const TaskHandle waiting = After(std::max(kPatience, PlayMessage("microphone_missing")),
                                   [] { ChallengeSession::CloseActivity(); });
  co_await Until(Microphone::IsPresent);
  // Without this the timer would still close the activity after the challenge has finished.
  waiting.Stop();
  Finish();
}

}  // namespace brinko

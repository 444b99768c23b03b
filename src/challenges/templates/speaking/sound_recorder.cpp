/*
 * Drives a panel of record, listen and continue buttons as a small state machine. Button presses,
 * the owner's calls and the time limit in Update all change state through Enter, which sets the
 * buttons to match, and the events tell the owner what happened. A recording normally goes from
 * Ready to Recording, back to Ready and, with autoPlay, straight on to Playing.
 */
#include "challenges/templates/speaking/sound_recorder.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "platform/audio/microphone.h"
#include "platform/audio/samples.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "theme/controls.h"
#include "theme/palette.h"

namespace brinko {

// Listening and continuing need a clip, so a Ready panel without one offers only the record
// button.
void SoundRecorder::Enter(State next) {
  state = next;
  if (state != State::Playing) SourceOf(*object).Stop();
  buttonRecord->interactable = state == State::Ready;
  buttonPlay->interactable = buttonContinue->interactable = state == State::Ready && clip;
  buttonStopRecord->object->SetActive(state == State::Recording);
  buttonStop->object->SetActive(state == State::Playing);
}

void SoundRecorder::OnPressRecord() {
  clip = Microphone::Start(recordLimit);
  // A microphone that fails now leaves a silence, so that the child can still move on.
  if (!clip) clip = MakeAsset<AudioClip>("silence", Samples{});
  recordedTime = 0;
  Enter(State::Recording);
  onRecordStart.Emit();
}

// The child, the time limit and the owner can all ask for this, so a late call outside a recording
// is ignored. onRecordStop goes out before playback starts; the other way round, a listener that
// halts something on it would halt what onPlayStart had just begun.
void SoundRecorder::OnPressStopRecord() {
  if (state != State::Recording) return;
  Microphone::End();
  Enter(State::Ready);
  onRecordStop.Emit();
  if (autoPlay) OnPressPlay();
}

// Sound first, then the state: Enter stops the source for every state but Playing.
void SoundRecorder::OnPressPlay() {
  PlayOn(SourceOf(*object), clip);
  Enter(State::Playing);
  onPlayStart.Emit();
}

void SoundRecorder::OnPressStop() {
  Enter(State::Ready);
  onPlayStop.Emit();
}

void SoundRecorder::SetDisabled(bool value) {
  Enter(value ? State::Disabled : State::Ready);
}

void SoundRecorder::ResetV() {
  clip = {};
  Enter(State::Disabled);
}

void SoundRecorder::Update() {
  if (state == State::Recording) {
    recordedTime += Time::Delta();
    if (recordedTime >= recordLimit) OnPressStopRecord();
  } else if (state == State::Playing) {
    const AudioSource& source = SourceOf(*object);
    // Playback ends at the recorded length even if the clip runs on: 3 seconds recorded under a
    // limit of 10 play for 3.
    if (!source.IsPlaying() || source.Position() >= recordedTime) Enter(State::Ready);
  }
}

void SoundRecorder::OnDisable() {
  if (state == State::Recording) Microphone::End();
}

SoundRecorder& AddSoundRecorder(Object& parent, const theme::Place& place) {
  using namespace theme;
  auto& recorder = AddBox(parent, "Recorder", place).Add<SoundRecorder>();
  Object& panel = *recorder.object;
  // Each stop button shares its place with the button it stands in for, and Enter shows it only in
  // its own state.
  const Place middle{.w = 48, .h = 48};
  const Place left{.w = 36, .h = 36, .dx = -54};
  recorder.buttonRecord = AddIconButton(panel, "ButtonRecord", "microphone", middle, kRed);
  recorder.buttonStopRecord = AddIconButton(panel, "ButtonStopRecord", "stop", middle, kRed);
  recorder.buttonPlay = AddIconButton(panel, "ButtonListen", "play", left);
  recorder.buttonStop = AddIconButton(panel, "ButtonStop", "stop", left);
  recorder.buttonContinue =
      AddIconButton(panel, "ButtonContinue", "next", {.w = 36, .h = 36, .dx = 54}, kGreen);
  recorder.buttonRecord->onClick.Bind(recorder, &SoundRecorder::OnPressRecord);
  recorder.buttonStopRecord->onClick.Bind(recorder, &SoundRecorder::OnPressStopRecord);
  recorder.buttonPlay->onClick.Bind(recorder, &SoundRecorder::OnPressPlay);
  recorder.buttonStop->onClick.Bind(recorder, &SoundRecorder::OnPressStop);
  // Has to come after all five buttons are set, as Enter uses each of them.
  recorder.ResetV();
  return recorder;
}

}  // namespace brinko

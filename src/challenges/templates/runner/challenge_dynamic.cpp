/*
 * Gives a template its voice, its verdict sounds, its instruction on the banner and its signals to
 * the runner. A turn ends in one of two ways: through `FinishDynamic`, which congratulates and
 * then calls `onFinish`, or through `PushBack`, which has the runner deal again. The `asking` flag
 * is lowered here at the end, but raising it is left to the template. `Wake` must have run before
 * any sound, since it makes both sources.
 */
#include "challenges/templates/runner/challenge_dynamic.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "content/experience.h"
#include "platform/ui/canvas_group.h"
#include "shell/speak.h"

namespace brinko {

void ChallengeDynamic::Wake() {
  // Voice and effects have a source each, so that a verdict's clip doesn't replace that of the
  // spoken line.
  const auto sources = Experience::AddAudioSources(*object, 2);
  audioSource = sources[0];
  effects = sources[1];
  audioSource->playOnWake = effects->playOnWake = false;
}

void ChallengeDynamic::PushBack() {
  object->GetInParents<DynamicChallenge>()->SendToBack();
}

void ChallengeDynamic::Report(bool right, const OptionData& option) const {
  // A callback that isn't set is skipped, since calling an empty `std::function` throws.
  if (const auto& callback = right ? onRightOption : onWrongOption) callback(option);
}

void ChallengeDynamic::Finish() {
  asking = false;
  if (onFinish) onFinish();
}

float ChallengeDynamic::PlayVerdict(bool right) {
  PlayOn(effects, kit::Effect(right ? "Touch/card_success" : "Touch/card_wrong"));
  return LengthOf(effects->clip);
}

Task ChallengeDynamic::AudioCR(Asset<AudioClip> clip) {
  PlayOn(audioSource, clip);
  co_await Seconds(LengthOf(clip));
}

Task ChallengeDynamic::PlayCongrat() {
  return AudioCR(Congratulations::GetAudioClipRandomCongratulation());
}

Task ChallengeDynamic::PlayTryAgain() {
  return AudioCR(Congratulations::GetAudioClipTryAgain());
}

Task ChallengeDynamic::FinishDynamic() {
  asking = false;
  co_await PlayCongrat();
  Finish();
}

float ChallengeDynamic::PlayInstruction(Ref<Speak> speak) {
  if (instructionText.IsEmpty()) instructionText = Texts::GetTextActivities(instructionAudioId);
  return PlayInstruction(GetAudioClip(instructionAudioId), instructionText, speak);
}

float ChallengeDynamic::PlayInstruction(const Asset<AudioClip>& clip, Text text, Ref<Speak> speak) {
  if (speak) {
    speak->PlayVoiceSeq(clip);
  } else {
    PlayOn(audioSource, clip);
  }
  Banner().SetLinesByLeght(std::move(text));
  Banner().ShowMessage();
  return LengthOf(clip);
}

void ChallengeDynamic::PlayInstruction(const Text& subtext, AudioSource& subclip) {
  // This call must come before the banner line below: it fills an empty `instructionText`, and the
  // seconds that it returns become the delay. After an instruction of 2 seconds, `subclip` starts
  // 2 seconds from now.
  subclip.PlayDelayed(PlayInstruction());
  const bool closed = subtext.IsEmpty() || subtext.Last().IsPunctuation();
  Banner().SetLinesByLeght(instructionText + " " + subtext + (closed ? "" : "."));
}

float ChallengeDynamic::PlayMessage(std::string_view id) {
  return PlayInstruction(GetAudioClip(id), Texts::GetTextActivities(id));
}

}  // namespace brinko

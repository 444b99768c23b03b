/*
 * Finds a letter's phonetic clip, keeps it in an audio source and plays it when the speaker button
 * is pressed. AddPhoneticSoundButton builds and connects the parts, and SetLetterSound has to
 * supply a clip before a press can be heard.
 */
#include "drawing/challenges/ui_button_phonetic_sound.h"

#include "content/clips.h"
#include "core/brinko_info.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "theme/theme.h"

namespace brinko {

Asset<AudioClip> UIButtonPhoneticSound::SoundOf(std::string_view letter) {
  // For "M" this tries "m", then "m_1", then "m_2", and gives null if none exists.
  const std::string lower = AsciiLower(letter);
  Asset<AudioClip> clip = Clips::GetAudioClipAlphabetPhonetic(lower, Need::Optional);
  if (!clip) clip = Clips::GetAudioClipAlphabetPhonetic(lower + "_1", Need::Optional);
  if (!clip) clip = Clips::GetAudioClipAlphabetPhonetic(lower + "_2", Need::Optional);
  return clip;
}

void UIButtonPhoneticSound::SetLetterSound(std::string_view letter) {
  const Asset<AudioClip> clip = SoundOf(letter);
  // Assigned even when null, so a letter without a recording does not leave the previous letter's
  // sound on the button.
  if (audioSource) audioSource->clip = clip;
}

void UIButtonPhoneticSound::PlayFoneticSoundLetter() {
  if (audioSource && audioSource->clip) audioSource->Play();
}

void UIButtonPhoneticSound::Start() {
  scaler = ScaleFor(BrinkoInfo::Instance().screenWidth);
  if (containerButton) containerButton->SetLocalScale(Vec3(scaler, scaler, 1));
}

float UIButtonPhoneticSound::ScaleFor(float screenWidth) {
  // Both limits belong to the smaller size: 145 gives 0.7, 146 and 200 give 0.8, and 201 gives 1.
  if (screenWidth <= 145) return 0.7f;
  if (screenWidth <= 200) return 0.8f;
  return 1;
}

UIButtonPhoneticSound& AddPhoneticSoundButton(Object& parent, const theme::Place& place) {
  Object& container = theme::AddBox(parent, "ButtonPhoneticSound", place);
  Button& speaker = theme::AddIconButton(container, "Speaker", "speaker", {}, theme::kBlue);
  UIButtonPhoneticSound& phonetic = container.Add<UIButtonPhoneticSound>();
  phonetic.containerButton = container;
  phonetic.audioSource = container.Add<AudioSource>();
  phonetic.audioSource->playOnWake = false;
  speaker.onClick.Bind(phonetic, &UIButtonPhoneticSound::PlayFoneticSoundLetter);
  return phonetic;
}

}  // namespace brinko

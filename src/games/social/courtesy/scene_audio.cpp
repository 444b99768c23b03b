/*
 * Writes phrases on labels in the app's language, mixes the answer bubbles of a scene and plays
 * its numbered lines. Labels and lines both ask for the language code at the moment of use, so a
 * change shows at the next write or play. A played line can also put its caption on the banner,
 * and if its finish event has bindings, a task follows the source and emits the event at the end.
 */
#include "games/social/courtesy/scene_audio.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/praise.h"
#include "core/language.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/answer_bubbles.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/label.h"

namespace brinko::courtesy {

void Word::Write() {
  if (!textWord) textWord = object->Get<Label>();
  if (textWord) textWord->text = Text(std::string(Translation(Language::Code(), word)));
}

void Word::Start() {
  Write();
}

void Word::UpdateWord() {
  Write();
}

void Word::SetWord(Phrases w) {
  word = w;
  Write();
}

void RandomizeBubbles::Start() {
  const int n = static_cast<int>(bots.size());
  if (n == 0) return;
  // The limit is drawn anew at each check: with 4 bubbles there are at least 4 swaps and at most
  // 7.
  for (int k = 0; k < Random::Range(0, n) + n; ++k) {
    const int b = Random::Range(0, n);
    int c = Random::Range(0, n);
    // Moves on to the next bubble when both draws agree; a lone bubble is swapped with itself.
    if (c == b) c = (b + 1) % n;
    std::swap(bots[b]->answer, bots[c]->answer);
    const Ref<Word> wb = bots[b]->object->GetInChildren<Word>(Search::All);
    const Ref<Word> wc = bots[c]->object->GetInChildren<Word>(Search::All);
    if (wb && wc) {
      std::swap(wb->word, wc->word);
      wb->UpdateWord();
      wc->UpdateWord();
    }
    std::swap(bots[b]->word_audio, bots[c]->word_audio);
    std::swap(bots[b]->sfxWord, bots[c]->sfxWord);
    // What a bubble records goes with what it says, or a right phrase would count as wrong.
    const Ref<OptionInfo> ob = bots[b]->object->Get<OptionInfo>();
    const Ref<OptionInfo> oc = bots[c]->object->Get<OptionInfo>();
    if (ob && oc) std::swap(ob->optionCorrect, oc->optionCorrect);
  }
}

Asset<AudioClip> AudioArrayI18N::getClip(std::string_view lang) const {
  if (useCongrat) return Congratulations::GetAudioClipRandomCongratulation(false);
  for (const AudioClipI18N& entry : languages)
    if (entry.lang_code == lang) return entry.clip;
  return {};
}

void AudioManager::Start() {
  _audioSource = object->Get<AudioSource>();
}

bool AudioManager::IsSpeaking() const {
  return _audioSource && _audioSource->IsPlaying();
}

void AudioManager::PlayAudio(int index) {
  if (!_audioSource) _audioSource = object->Get<AudioSource>();
  _audioSource->Stop();
  AudioArrayI18N& entry = audioClips.at(index);
  // Fetched once and kept, because a congratulation is drawn at random and a second call could
  // give another clip.
  const Asset<AudioClip> clip = entry.getClip(Language::Code());
  _audioSource->clip = clip;
  if (clip) {
    _audioSource->Play();
    if (!entry.caption.IsEmpty()) {
      const kit::SpeechBanner banner = Banner();
      banner.SetLinesByLeght(entry.caption);
      if (entry.speaker) banner.ShowSpeaker(entry.speaker);
      banner.ShowMessage(LengthOf(clip) + 0.5f);
    }
  } else {
    LogError("<audio> - NULL _audioSource.clip");
  }
  if (entry.onAudioClipFinish.HasBindings()) Run(callEventOnClipFinish(index, clip));
}

void AudioManager::PlayAudioWithDelay(int index) {
  Run([](AudioManager& self, int which) -> Task {
    co_await Seconds(self.delay);
    self.PlayAudio(which);
  }(*this, index));
}

Task AudioManager::callEventOnClipFinish(int index, Asset<AudioClip> clip) {
  co_await Until([this, clip] { return _audioSource->clip == clip; });
  // The start is awaited before the end, since a source that has not begun to play would already
  // look finished.
  co_await Until([this] { return _audioSource->IsPlaying(); });
  co_await Until([this] { return !_audioSource->IsPlaying(); });
  audioClips.at(index).onAudioClipFinish.Emit();
}

}  // namespace brinko::courtesy

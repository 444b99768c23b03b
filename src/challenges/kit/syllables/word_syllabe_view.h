#pragma once

#include <functional>

#include "content/experience.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {

/// Shows a word letter by letter, grouped into parts, and highlights each part as it is said.
class WordSyllabeView final : public Experience {
 public:
  using OnEnd = std::function<void()>;

  Ref<Object> syllabePrefab;
  Ref<Object> syllabeContainer;
  Ref<AudioSource> audioSource;
  Color flatColor = theme::kInk;
  Color hlColor = theme::kRed;
  /// In canvas units: added to the letters' width, and left free of the canvas's.
  float padding = 0;
  float marging = 0;
  /// The letters of each part.
  std::vector<std::vector<Ref<Label>>> currentSyllabes;

  /// `sounds` has a clip for each part, or for the first and last letter just the whole word's.
  void SetWord(const std::vector<Text>& syllabes, std::vector<Asset<AudioClip>> sounds);
  void Clear();

  // Each of these replaces the last, whose callback is then never called.

  void Play(OnEnd onEnd = {});
  /// Says each part's number before it.
  void PlayEnumerated(OnEnd onEnd = {});
  /// These leave the first part highlighted; the second bounces the last part halfway through.
  void PlayFirstLetter(OnEnd onEnd = {});
  TaskHandle PlayLastLetter(OnEnd onEnd = {});
  /// Leaves the colours as they are.
  void StopCurrent() { currentCorroutine.Stop(); }

  // The same as steps of the caller's own task, which `StopCurrent` does not reach.

  Task PlaySequence(OnEnd onEnd = {}) { return PlayParts(false, std::move(onEnd)); }
  Task PlayEnumeratedSequence(OnEnd onEnd = {}) { return PlayParts(true, std::move(onEnd)); }
  Task PlayLastLetterSequence(OnEnd onEnd = {});
  Task PlayFirstLetterSequence(OnEnd onEnd = {});

 private:
  TaskHandle Replace(Task playback);
  Task PlayParts(bool numbered, OnEnd onEnd);
  /// Gives the clip's length.
  float Say(const Asset<AudioClip>& clip);
  Asset<AudioClip> SoundOf(int part) const;
  /// Empty for a part that is not there: the word may change under a playback.
  std::vector<Ref<Label>> LettersOf(int part) const;
  void ColorPart(int part, Color color);
  void Animate(int part);

  std::vector<Asset<AudioClip>> syllabeSounds;
  TaskHandle currentCorroutine;
};

/// A white plate, as high as the place and as wide as its word.
WordSyllabeView& AddWordSyllabeView(Object& parent, const theme::Place& place = {.h = 46});

}  // namespace brinko

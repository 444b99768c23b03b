#pragma once

#include <string>
#include <vector>

#include "games/social/courtesy/phrases.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"

namespace brinko {
class AudioSource;
class Label;
class Sprite;
}  // namespace brinko

namespace brinko::courtesy {

class BtnDragable;

/// A label that shows one phrase in the app's language.
class Word final : public Component {
 public:
  Phrases word = Phrases::Please;
  /// Its own object's label when not given.
  Ref<Label> textWord;

  void UpdateWord();
  void SetWord(Phrases w);
  void Start() override;

 private:
  void Write();
};

/// Mixes a scene's answer bubbles once, keeping each bubble's answer with its label.
class RandomizeBubbles final : public Component {
 public:
  std::vector<Ref<BtnDragable>> bots;
  void Start() override;
};

struct AudioClipI18N {
  /// "EN", "ES" or "PT".
  std::string lang_code;
  Asset<AudioClip> clip;
};

struct AudioArrayI18N {
  std::vector<AudioClipI18N> languages;
  /// Runs once the entry's clip has played to its end.
  Event<> onAudioClipFinish;
  /// A congratulation in place of the clips.
  bool useCongrat = false;
  /// Written on the banner while the clip plays, for a line that the child must follow.
  Text caption;
  /// The face of whoever says it, beside the caption; absent for the companion.
  Asset<Sprite> speaker;

  /// Nothing for a language that it has no clip of.
  Asset<AudioClip> getClip(std::string_view lang) const;
  Event<>& getEvent() { return onAudioClipFinish; }
};

/// A scene's lines, played by their number on its object's first audio source.
class AudioManager final : public Component {
 public:
  std::vector<AudioArrayI18N> audioClips;
  float delay = 0;

  void PlayAudio(int index);
  void PlayAudioWithDelay(int index);
  /// Whether the source is still saying something.
  bool IsSpeaking() const;

  void Start() override;

 private:
  Task callEventOnClipFinish(int index, Asset<AudioClip> clip);
  Ref<AudioSource> _audioSource;
};

}  // namespace brinko::courtesy

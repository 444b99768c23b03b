#pragma once

#include <functional>

#include "challenges/templates/runner/options.h"
#include "content/vfs.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"

namespace brinko {

class Speak;

/// A short activity that a `DynamicChallenge` plays. It reports each answer, and then its end. It
/// is active only during its turn, and keeps its fields from one turn to the next.
class ChallengeDynamic : public Component {
 public:
  // Set by the runner.
  std::function<void(const OptionData&)> onRightOption;
  std::function<void(const OptionData&)> onWrongOption;
  std::function<void()> onFinish;
  VFS vfs;

  /// A level ends after this place in the order.
  bool levelEnd = false;
  std::string instructionAudioId;
  /// When empty, the activity text of `instructionAudioId`.
  Text instructionText;

  /// At the start of each turn.
  virtual void Init() = 0;
  /// How many right answers it will report. Asked before the first turn.
  virtual int GetTotalOptions() = 0;
  /// When the runner moves on to another turn.
  virtual void Cleanup() {}
  /// Adds the lines of the shared banks that any of its turns may say, which the runner begins with
  /// the first board, so that they are made before a turn says one.
  virtual void LinesItMaySay(std::vector<Asset<AudioClip>>& /*lines*/) const {}

  /// Whether it takes an answer now.
  bool IsAsking() const { return asking; }

  void Wake() override;

 protected:
  /// Asks to be played again, at the end of its level.
  void PushBack();
  void Report(bool right, const OptionData& option) const;
  void Finish();

  /// The right or the wrong sound. Gives its seconds, as the instructions do.
  float PlayVerdict(bool right);
  /// These play on `audioSource`, and last as long as the clip.
  Task AudioCR(Asset<AudioClip> clip);
  Task PlayCongrat();
  Task PlayTryAgain();
  /// Congratulates, and ends.
  Task FinishDynamic();

  /// Says it, through the companion when one is given, and leaves it on the banner.
  float PlayInstruction(Ref<Speak> speak = {});
  float PlayInstruction(const Asset<AudioClip>& clip, Text text, Ref<Speak> speak = {});
  /// The instruction, and then a sentence of the question's own.
  void PlayInstruction(const Text& subtext, AudioSource& subclip);
  /// An activity text, with the clip of the same name.
  float PlayMessage(std::string_view id);

  /// An empty id gives nothing; any other that is not found is reported as missing.
  Asset<Sprite> GetSprite(std::string_view id) const { return Lookup<Sprite>(id); }
  Asset<AudioClip> GetAudioClip(std::string_view id) const { return Lookup<AudioClip>(id); }
  Asset<ObjectTemplate> GetModel(std::string_view id) const { return Lookup<ObjectTemplate>(id); }

  /// The template's voice.
  Ref<AudioSource> audioSource;
  bool asking = false;

 private:
  template <class T>
  Asset<T> Lookup(std::string_view id) const {
    return id.empty() ? nullptr : vfs.Require<T>(id);
  }

  Ref<AudioSource> effects;
};

}  // namespace brinko

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "challenges/kit/syllables/count_syllables_letter.h"
#include "challenges/kit/syllables/syl_word.h"
#include "content/experience.h"
#include "content/vfs.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/label.h"

namespace brinko {

/// The teacher's syllables, apart from all other clips: "pan" and "can" are word ids too.
VFS SyllableLookup();
/// `first` says that the syllable begins its word, where an r is trilled.
Asset<AudioClip> SyllableClip(const Text& syllable, bool first);

/// Goes beside a game, and shows and says its words piece by piece. It plays on `aEnv`, or else on
/// its object's first source. A clip that a lookup lacks is passed over.
class SyllableController final : public Experience {
 public:
  static constexpr std::array activityColors{Color::Hex(0x16CC90), Color::Hex(0x4E99FF),
                                             Color::Hex(0xF2C94C), Color::Hex(0xFF7272),
                                             Color::Hex(0x7272FF)};

  /// A text is being revealed, and another reveal would be ignored.
  bool animationInProgress = false;

  /// The colours in turn, from a random start.
  Color GetSecuencialColor();
  /// Each a consonant and a vowel; they may repeat.
  static std::vector<Text> GetRandomSyllables(int amount, const std::vector<Text>& exclude);

  /// Pulses the tiles of one syllable, and says it when there is a lookup.
  void AnimateSyl(const SylWord& currentWord, const LetterTiles& tiles, const VFS* soundsVfs,
                  const Text& sylGroup);
  /// Pulses and says each syllable, a second apart, in place of the last such run. A syllable ends
  /// where the tiles' colour changes.
  void AnimateSylAll(std::function<void()> onEnd, LetterTiles tiles, VFS soundsVfs,
                     float startDelay = 0, float endDelay = 0);
  /// Gives the seconds it will take, with the delay after each clip.
  float PlayAudioSecuence(std::vector<Asset<AudioClip>> clips, float delayBetweenAudios = 0);

  // These highlight and say a text piece by piece, waiting `pauseTime` after each clip. `hexColor`
  // is six digits without "#".

  /// The last word stays highlighted.
  void AnimateTextWords(const Text& text, Label& output, float pauseTime, std::string_view hexColor,
                        const VFS* soundVfs = nullptr);
  void AnimateTextSyllables(const std::vector<SylWord>& words, Label& output, float pauseTime,
                            std::string_view hexColor, const VFS* soundVfs = nullptr,
                            bool capitalizeFirst = false);
  /// Takes ll, rr and ch as one letter. `forceVariant` is the ending of every clip's name.
  void AnimateTextLetters(const Text& text, Label& output, float pauseTime, Color color,
                          const VFS* soundVfs = nullptr, std::function<void()> onComplete = {},
                          std::string_view forceVariant = "");
  /// Ends a reveal where it is, before its label gets another text.
  void StopReveal();

 private:
  struct RevealStep {
    Text shown;
    Asset<AudioClip> clip;
    float seconds = 0;
  };

  void PlayOnce(const Asset<AudioClip>& clip);
  Task AnimateSylAllCR(std::function<void()> onEnd, LetterTiles tiles, VFS soundsVfs,
                       float startDelay, float endDelay);
  Task PlayAudioSecuenceCR(std::vector<Asset<AudioClip>> clips, float delay);
  Task Reveal(std::vector<RevealStep> steps, Ref<Label> output, std::optional<Text> lastText,
              std::function<void()> onComplete);

  int lastColorIndex = -1;
  TaskHandle allSyllables;
  TaskHandle reveal;
};

}  // namespace brinko

#pragma once

#include "ar/page_game.h"
#include "content/vfs.h"
#include "games/syllables/blackboard/blackboard_button.h"
#include "platform/audio/audio_clip.h"

namespace brinko {
class Text3D;
}  // namespace brinko

namespace brinko::blackboard {

/// A blackboard on a workbook's page. Each of its buttons says a word, whole or by syllables, while
/// the board shows it.
class LIN_VIS_Blackboard_Sound_1 final : public PageGame {
 public:
  /// What the board shows: a circle for each syllable, the vowels, or the word. The last two differ
  /// in what is said: only the syllables, or only the whole word.
  enum class AMODE { Circles, OnlyVocals, OnlySyllables, Word };

  AMODE activityMode = AMODE::Circles;
  std::vector<Ref<Blackboard_Button>> buttons;
  /// All that is drawn; hidden until the bundles are there.
  Ref<Object> stand;
  Ref<Text3D> bbText;
  /// Chalk discs, each with a child "Hole" that shows while it is empty. Our fonts have no circles.
  Ref<Object> circles;
  /// The buttons rest meanwhile.
  bool wordInProgress = false;

  void Start() override { RetryStart(); }
  void RetryStart() override { Run(Load()); }
  void OnBlackboardButtonPress(const SylWord& word) { Run(PlayWordSound(word)); }

 private:
  Task Load();
  Task PlayWordSound(SylWord word);
  void FillCircles(int count);
  void Write(const SylWord& word);
  /// Gives the clip's length.
  float Say(const Asset<AudioClip>& clip);

  VFS soundsVfs;
};

/// In capitals, with "_" for each consonant.
Text VowelsOf(const Text& word);

}  // namespace brinko::blackboard

#pragma once

#include "games/capture/final_syllable/final_syllable.h"
#include "theme/surfaces.h"

namespace brinko::capture {

/// Each level asks for three objects that end in one vowel, before the battery's time runs out.
class TimedVowelGame final : public FinalSyllableGame {
 public:
  void Build(const kit::Board& scene) override;
  void Update() override;

 private:
  void Prepare() override;
  std::vector<std::string> ChooseTargets() override;
  /// The level's first question sets the clock going.
  Task NewGame() override;
  void OptionCompleted() override;
  Task PlayIncorrectInstruction() override { co_return; }
  Task Reset();

  Ref<Label> timerText;
  Ref<theme::ProgressBar> bateryBar;
  Ref<Image> darkImage;
  std::vector<std::string> vowels{"a", "e", "i", "o", "u"};
  /// What says each vowel as its level asks it, made behind the loader and held.
  std::vector<Asset<AudioClip>> vowelLines;
  float time = 0;
};

}  // namespace brinko::capture

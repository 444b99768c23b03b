#pragma once

#include <map>

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

/// The child captures the object whose name ends in the syllable on the sign. The objects come from
/// the text asset that is named after the activity.
class FinalSyllableGame : public CaptureGame {
 public:
  /// The ending of each object.
  std::map<std::string, std::string> objectMatchings;

 protected:
  static constexpr int kOptionsPerLevel = 3;

  void Prepare() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override;
  int OptionsPerLevel() const override { return kOptionsPerLevel; }
  /// The objects that this level asks for.
  virtual std::vector<std::string> ChooseTargets();

  std::vector<std::string> objectsToUse;
  std::string instructionName = "companion_capture_syllabes_level_intro";

 private:
  /// The endings that this level asks for, in order.
  std::vector<std::string> syllables;
  std::string lastSyllable;
};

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
  float time = 0;
};

}  // namespace brinko::capture

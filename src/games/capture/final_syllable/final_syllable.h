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

}  // namespace brinko::capture

#pragma once

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

/// The child captures a picture whose name has the cluster on the sign.
class FindFrFlGame final : public CaptureGame {
 public:
  struct OptionInfo {
    std::string word;
    std::string group;
  };
  static const std::vector<std::vector<OptionInfo>>& Options();

 private:
  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override { return PlayInstruction(Slug() + "_intro"); }

  std::vector<OptionInfo> levelOptions;
};

/// The child captures a cursive x, y or z, in the case asked for, among printed ones.
class SpaceLettersGame final : public CaptureGame {
 private:
  void Prepare() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override { return AskForLetter(); }
  Task AskForLetter();

  std::vector<Text> letters;
};

}  // namespace brinko::capture

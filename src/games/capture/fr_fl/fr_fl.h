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

}  // namespace brinko::capture

#pragma once

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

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

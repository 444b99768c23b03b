#pragma once

#include "challenges/templates/capture/capture_game.h"
#include "games/capture/words_game.h"

namespace brinko::capture {

/// The child hears a word with "gr", and captures it in writing.
class ReadGrGame final : public CaptureGame {
 private:
  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override;
  Task SayWord();

  Words words;
};

}  // namespace brinko::capture

#pragma once

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

/// The child captures what comes before or after something.
class BeforeAfterGame final : public CaptureGame {
 private:
  /// Its text and voice are "<slug>_" + the answer.
  struct Question {
    std::string answer;
    bool before = false;
  };

  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override;
  std::string QuestionId() const { return Slug() + "_" + questions[optionIndex].answer; }

  std::vector<Question> questions;
};

}  // namespace brinko::capture

#pragma once

#include "challenges/templates/capture/capture_game.h"
#include "games/capture/words_game.h"

namespace brinko::capture {

/// The child captures words with "que", then with "qui", then with either.
class QueQuiGame final : public CaptureGame {
 public:
  static const Words& Que();
  static const Words& Qui();
  static const Words& Fillers();

 private:
  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override { return Explain(); }
  Task Explain();
  void AddWords(const Words& pool, int count, bool correct);
};

}  // namespace brinko::capture

#include "challenges/kit/word_pieces/counter_game.h"

namespace brinko::kit {

void CounterGame::Deal() {
  levelIndex = currentLevel;
  if (!std::exchange(levelStarted, true)) NewLevel();
  NewGame();
}

void CounterGame::NextOption(float seconds) {
  ++optionIndex;
  Win(seconds);
}

Task CounterGame::OnLevelWon() {
  optionIndex = 0;
  levelStarted = false;
  co_return;
}

}  // namespace brinko::kit

#include "challenges/kit/word_pieces/counter_game.h"

namespace brinko::kit {

void CounterGame::Deal() {
  levelIndex = currentLevel;
  if (!std::exchange(levelStarted, true)) NewLevel();
  NewGame();
}

// The banner that the level's first option showed stays over the others.
void CounterGame::NextOption(float seconds) {
  ++optionIndex;
  EndHint();
  CountWin();
  StartGame(seconds);
}

Task CounterGame::OnLevelWon() {
  optionIndex = 0;
  levelStarted = false;
  co_return;
}

}  // namespace brinko::kit

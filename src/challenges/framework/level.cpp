/*
 * Checks a level's wins against its target and builds the shared list of levels.
 */
#include "challenges/framework/level.h"

#include "challenges/framework/challenge_controller.h"

namespace brinko {

bool Level::CheckIfWin() {
  if (wins == timesToWin) {
    // It stays set, so later checks return true as well, though `wins` starts again from 0.
    finishLevel = true;
    wins = 0;
  }
  return finishLevel;
}

void Level::ReviewDoneChallenge() const {
  ChallengeController::Instance().finishChallenge = numLevel == levelsInChallenge;
}

Levels::Levels(const std::vector<int>& timesToWin) {
  for (const int times : timesToWin) {
    levels->push_back({.numLevel = Count() + 1, .timesToWin = times});
  }
}

Level& Levels::operator[](int index) const {
  return At(*levels, index);
}

}  // namespace brinko

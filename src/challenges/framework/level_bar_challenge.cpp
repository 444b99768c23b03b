/*
 * Turns wins into a moving fill and moves the controller's `currentLevel` on when a segment is
 * full. The counting methods change `wins` and call `SetProgress`, which starts a movement;
 * `Update` carries it out and ends a full one with `CompleteLevel`. The game shares the levels and
 * may zero the wins meanwhile, so `reached` remembers that the level was full.
 */
#include "challenges/framework/level_bar_challenge.h"

#include <algorithm>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_track.h"
#include "core/app_modes.h"
#include "platform/scene/time.h"

namespace brinko {

void LevelBarChallenge::SetLevelInfo(Levels levels, int startLevel, bool repeatOptions) {
  infoLevels = std::move(levels);
  const int count = infoLevels.Count();
  // Four levels take 0.25 each. At 1, every point is capped at the track's end.
  spaceByLevel = repeatOptions && !AppModes::IsCubeMode() ? 1 : 1.0f / std::max(count, 1);

  std::vector<float> shares;
  for (int level = 1; level <= count; ++level) {
    shares.push_back(std::min(spaceByLevel * level, 1.0f));
  }
  track->SetPoints(shares);
  // This sets `currentLevel` to 0 and puts out the points, so the start level is stored and its
  // points lit only afterwards.
  ResetLevelBarAll();

  Level::levelsInChallenge = count;
  ChallengeController::Instance().currentLevel = startLevel;
  ChallengeController::Instance().levelBarUsed = true;
  for (int point = 0; point < std::min(startLevel, track->PointCount()); ++point) {
    track->SetLit(point, true);
  }
  DrawFill();
  ShowLevelBar();
}

Level* LevelBarChallenge::CurrentLevel() const {
  const int index = ChallengeController::Instance().currentLevel;
  return index >= 0 && index < infoLevels.Count() ? &infoLevels[index] : nullptr;
}

Level* LevelBarChallenge::LevelToCount() {
  // The game has checked the level and gone on while its segment was still filling.
  const Level* level = CurrentLevel();
  // Full once, yet short of wins now: the level is closed early so that the next win counts for
  // the following one. With three wins needed, the third sets `reached`, the game's check zeroes
  // `wins`, and a fourth during the movement becomes the next level's first.
  if (reached && level && level->wins < level->timesToWin) CompleteLevel();
  return CurrentLevel();
}

void LevelBarChallenge::IncreaseLevelBar() {
  Level* level = LevelToCount();
  if (level && level->wins < level->timesToWin) level->AddWinInLevel();
  SetProgress();
}

void LevelBarChallenge::DecreaseLevelBar() {
  Level* level = LevelToCount();
  if (level && level->wins > 0) --level->wins;
  // Cleared before `SetProgress`, whose call to `LevelToCount` would otherwise take a level that
  // fell from 3 of 3 to 2 for a finished one and complete it.
  reached = false;
  SetProgress();
}

void LevelBarChallenge::ResetLevelBar() {
  if (Level* level = LevelToCount()) level->ResetWinInLevel();
  reached = false;
  SetProgress();
}

void LevelBarChallenge::SetProgress() {
  const Level* level = LevelToCount();
  if (!level) return;
  reached = level->wins >= level->timesToWin;
  // The movement starts from the fill as shown, so a win that comes in mid-movement causes no
  // jump.
  prevIncrement = currentIncrement;
  incrementTime = 1;
}

void LevelBarChallenge::ResetLevelBarAll() {
  currentIncrement = incrementTime = 0;
  reached = false;
  ChallengeController::Instance().currentLevel = 0;
  track->SetFill(0);
  for (int point = 0; point < track->PointCount(); ++point) {
    track->SetLit(point, false);
  }
}

void LevelBarChallenge::InitializeLeverBar() {
  HideLevelBar();
  ResetLevelBarAll();
  infoLevels = Levels();
  track->SetPoints({});
}

void LevelBarChallenge::ShowLevelBar() {
  track->visible = true;
}

void LevelBarChallenge::HideLevelBar() {
  track->visible = false;
}

void LevelBarChallenge::Update() {
  if (incrementTime <= 0) return;
  const Level* level = CurrentLevel();
  if (!level) {
    incrementTime = 0;
    return;
  }
  // Also catches wins that the game added itself after the movement began.
  reached = reached || level->wins >= level->timesToWin;
  const float wins = reached ? level->timesToWin : level->wins;
  const float seconds = currentIncrement < wins ? fillTime : restFillTime;
  incrementTime = std::max(incrementTime - Time::Delta() / seconds, 0.0f);
  // `incrementTime` runs from 1 down to 0, so the target comes first: from 1 win to 2, with 0.25
  // left, the fill stands at 1.75.
  currentIncrement = std::lerp(wins, prevIncrement, incrementTime);
  if (incrementTime == 0 && reached) CompleteLevel();
  DrawFill();
}

void LevelBarChallenge::CompleteLevel() {
  int& current = ChallengeController::Instance().currentLevel;
  currentIncrement = incrementTime = 0;
  reached = false;
  if (!track->IsLit(current)) track->SetLit(current++, true);
  DrawFill();
}

void LevelBarChallenge::DrawFill() {
  const Level* level = CurrentLevel();
  const float done = ChallengeController::Instance().currentLevel;
  const float inLevel = level ? currentIncrement / std::max(level->timesToWin, 1) : 0;
  // With four equal segments, one level done and 2 of 4 wins in the next, this is 0.25 + 0.5 *
  // 0.25 = 0.375.
  track->SetFill(done / std::max(infoLevels.Count(), 1) + inLevel * spaceByLevel);
}

}  // namespace brinko

#pragma once

#include "challenges/framework/level.h"
#include "platform/scene/object.h"

namespace brinko {

class LevelTrack;

/// The bar at the foot of nearly every challenge: a segment for each level, and a star at its end.
/// It moves the controller's `currentLevel` on when a segment has filled. Past the last level,
/// counting does nothing.
class LevelBarChallenge final : public Component {
 public:
  static constexpr float fillTime = 0.4f;
  static constexpr float restFillTime = 0.3f;

  Ref<LevelTrack> track;
  Levels infoLevels;

  /// Shows the bar, at the start of that level. With `repeatOptions` and outside the cube mode, one
  /// level takes the whole track.
  void SetLevelInfo(Levels levels, int startLevel = 0, bool repeatOptions = false);

  /// These three change the `wins` of the current level, and move the fill to match.
  void IncreaseLevelBar();
  void DecreaseLevelBar();
  void ResetLevelBar();
  /// Moves the fill to the wins as they are.
  void SetProgress();

  /// Back to the first level at once. The levels keep their wins.
  void ResetLevelBarAll();
  /// Hides the bar and forgets the levels.
  void InitializeLeverBar();

  void ShowLevelBar();
  void HideLevelBar();

  void Update() override;

 private:
  /// Null past the last.
  Level* CurrentLevel() const;
  Level* LevelToCount();
  void CompleteLevel();
  void DrawFill();

  /// As a share of the track.
  float spaceByLevel = 1;
  /// The wins shown, now and when the fill began to move.
  float currentIncrement = 0;
  float prevIncrement = 0;
  /// The share of the movement that is still to come.
  float incrementTime = 0;
  /// The level had all its wins during this movement, though a check may since have zeroed them.
  bool reached = false;
};

}  // namespace brinko

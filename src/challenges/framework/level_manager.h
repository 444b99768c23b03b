#pragma once

#include <string>

#include "challenges/framework/level.h"
#include "platform/scene/object.h"

namespace brinko {

/// Each scene of a challenge of several scenes has one. The first sets the level bar up, and each
/// knows what follows it.
class LevelManager final : public Component {
 public:
  struct Route {
    /// From 0.
    int level_index = 0;
    int numberScenesLevel = 1;
    std::string nextSceneName;
    bool finalChallengeScene = false;
    /// "Challenge_Level_Completed" comes before the next scene. The final scene needs it too.
    bool nextSceneLevelCompleted = false;
  };

  Route cubeRoute;
  /// For every other display mode, in which the challenge is one level of three wins.
  Route bookRoute;
  /// The whole challenge's, in the cube mode.
  Levels challengeLevels;
  int taskToMake = 1;
  float delayTimeToLoadNextLevel = 1;

  /// For when the scene's tasks are done.
  void LoadNextLevel() { Run(LoadWithDelay()); }
  Task LoadWithDelay();
  static void ShowLevelBar();

  void Start() override;

 private:
  const Route& CurrentRoute() const;
  void PrepareLevels() const;
};

}  // namespace brinko

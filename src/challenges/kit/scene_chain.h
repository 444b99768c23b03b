#pragma once

#include <string>

#include "challenges/framework/level.h"

namespace brinko {
class Object;
}  // namespace brinko

namespace brinko::kit {

/// One scene of an activity told over several scenes: what follows it, in the cube mode and in the
/// others.
struct SceneLink {
  struct Route {
    /// From 0.
    int level = 0;
    int scenesInLevel = 1;
    std::string next;
    bool final = false;
    /// The level overlay comes before the next scene; the final scene needs it too.
    bool levelCompletedFirst = false;
  };
  Route cube;
  Route other;
  /// The whole activity's levels in the cube mode, which the first scene sets up.
  Levels levels;
  int tasks = 1;
  float delay = 1;
};

/// The scene's hand-over, which on its first frame sets the level bar up once for the activity
/// and the tasks of the scene. A scene has one.
void AddSceneLink(Object& holder, const SceneLink& link);
/// Hides the level bar, waits the scene's delay, and loads what follows. Nothing in a scene
/// without a link.
void LoadNextScene();
/// A task of the scene is done: one win on the level bar, and a step of the progress bar.
void AddTaskCompleted();
/// The tasks done so far in the activity's scenes.
int TasksCompleted();
/// Shows the activity's interface at once and its level bar that much later.
void DisplayBarInStart(float seconds);
/// What the scene is doing now, for the activity's log.
void UpdateCurrentAction(int action);

}  // namespace brinko::kit

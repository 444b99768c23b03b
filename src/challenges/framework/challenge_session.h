#pragma once

#include <functional>
#include <string>

#include "core/records/activity_info.h"

namespace brinko {

class Component;

/// What a game reads and sets of the activity that is open, and the switches of the interface over
/// it. `ChallengeController` is the rest, which only the framework needs: a game sees this through
/// `Challenge::Controller()`, so that the controller can change without rebuilding the games.
class ChallengeSession {
 public:
  ActivityInfo currentAccessInfo;
  /// That of `SceneFlow`.
  std::string& challengePlayed;

  /// The level bar's, from 0.
  int currentLevel = 0;
  /// The last level has been won, so the next level overlay leads to the results.
  bool finishChallenge = false;

  static void PlayTimer();
  static void StopTimer();
  /// Both bars.
  static void ShowUICanvas();
  static void HideUICanvas();
  static void HideProgressBar();
  /// For a photo of the screen that must hold nothing of the app's controls. Outside an activity
  /// there is no exit button: it is not shown, and showing it does nothing.
  static bool ExitButtonShown();
  static void ShowExitButton(bool shown);

  // The exit button

  /// Opens a view over the game, such as the play of what was picked from a grid. The exit button
  /// closes the view on top, calling its `close`, and leaves the activity only when none is open.
  /// A view is dropped with its owner.
  static void OpenView(Component& owner, std::function<void()> close);
  /// Drops the views of `owner` without calling their `close`, when the game has closed them.
  static void CloseViews(const Component& owner);

  // For an entry's preparation

  /// The explanation's pictures, less their "_01", and its voice.
  static void SetNameFiles(std::string nameImg, std::string nameAudio);

 protected:
  explicit ChallengeSession(std::string& played) : challengePlayed(played) {}
  ChallengeSession(const ChallengeSession&) = delete;
  ChallengeSession& operator=(const ChallengeSession&) = delete;
  ~ChallengeSession() = default;
};

}  // namespace brinko

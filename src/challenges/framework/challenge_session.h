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
  /// The costume of the companion that the camera showed last; empty when it showed none.
  std::string companionIntelligence;
  /// The card that the open story records on; empty when it has none.
  std::string storyCard;

  /// Absent while no activity can be opened, as in a scene shown alone.
  static ChallengeSession* Find();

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
  /// Switches the bars and the exit button off altogether, and on again.
  static void EnableElements(bool enabled);

  /// Ends the activity for one that has no results of its own, such as a story at its last page:
  /// the child goes back, or with `nextActivity` on to the next one.
  static void CloseActivity(bool nextActivity = false);

  /// Opens another activity, as its card on a hub would. `fromView` is false for a touch in the
  /// camera's view, which first shows a transition; meanwhile further requests are ignored.
  static void OpenActivity(ActivityInfo activityInfo, bool fromView = true);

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

#pragma once

#include <string>
#include <vector>

#include "challenges/framework/challenge_session.h"
#include "challenges/framework/level_bar_challenge.h"
#include "core/records/intelligence.h"
#include "core/records/logs.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/world.h"

namespace brinko {

class ChallengeInterface;
class LevelBarChallengeByScenes;
class LevelBarRainbow;

/// Minutes and seconds of play.
struct PlayTime {
  int minutes = 0;
  float seconds = 0;

  /// What passes the minute is dropped.
  void Add(float elapsed);
  int WholeSeconds() const { return static_cast<int>(seconds); }
  int Duration() const { return minutes * 60 + WholeSeconds(); }
};

/// Carries an activity from its opening until the child is back in the main scene. Beside it are
/// `Answers`, `Congratulations`, `Attempt` and `Activities`; other scenes are asked of `SceneFlow`.
class ChallengeController final : public Service, public ChallengeSession {
 public:
  /// Builds the exit button and the bars, which outlive the scenes.
  ChallengeController();
  static ChallengeController& Instance() { return World::Get<ChallengeController>(); }

  // The activity

  /// These two are those of `SceneFlow`, as is `challengePlayed`.
  bool& challengeInitiated;
  bool& challengeFinished;
  std::string challengeIntelligence;
  IntelligenceData intelligenceData;
  BrinkoLog_CHALLENGE_PLAYED challengeInfoPlayed;
  /// The activity's record in `intelligenceData`, which is added when missing. Do not keep it.
  static ChallengeData& GetChallengeData();

  // Opening. `HubAccessActivities` is the door.

  /// Prepares `currentAccessInfo`, and opens its explanation or else its scene.
  static void LoadChallengeExplanation();
  /// Reads the playing child's records for `currentAccessInfo`, and begins a new attempt.
  static void SetDataChallenge();
  /// The same for the account's first child, with no activity record.
  static void LoadIntelligenceDataFromChallenge(std::string intelligence, std::string slug);
  /// Without `modeNew` the loaded bundles stay.
  static void LoadChallengeScene(bool modeNew);
  static void LoadStory(std::string storyId);

  /// The explanation's pictures, less their "_01", and its voice.
  std::string finalNameImg;
  std::string finalNameAudio;
  /// What the explanation says, asked as soon as the activity's bundles are in: a spoken line is
  /// made on the speech thread while the loader is up, and not waited for when the companion
  /// starts saying it. Empty until then, and once the explanation has taken them.
  std::vector<Asset<AudioClip>> explanationLines;
  bool needCaseBalloon = false;
  bool needCaseXylo = false;

  // The timer

  PlayTime playTime;
  /// The finished attempt and what it won are kept already, so ending it keeps nothing more.
  bool attemptKept = false;

  // The interface

  Ref<LevelBarChallenge> leverBar;
  Ref<LevelBarChallengeByScenes> progressBar;
  Ref<LevelBarRainbow> levelBarRainbow;

  /// The progress bar of a challenge of several scenes.
  static void ShowUIElements();
  static void HideUIElements();
  static void ShowProgressBar();
  static void ShowButtonsExit(bool shown);
  static Task DisplayBarInStart(float seconds);
  /// The bar belongs to the scene.
  static LevelBarRainbow& SetLevelBarRainbow(int amount, int startAt = 0, bool interactable = false,
                                             std::function<void()> onChange = {});

  // Levels

  bool levelBarUsed = false;

  // A challenge of several scenes

  int currentChallengeLevel = 0;
  int levelActions = 0;
  int currentAction = 0;
  int scenesInLevel = 0;
  int tasksInstance = 0;
  int tasksCompleted = 0;
  /// A task was completed, which the next `UpgradeProgressBar` shows.
  bool fromInteraction = false;
  /// The first scene has set the level bar up.
  bool usedLevelManager = false;
  /// What follows the scene "Challenge_Level_Completed".
  std::string newChallengeScene;

  static void SetCurrentLevel(int number, int actions);
  static void SetTasksCurrentScene(int level, int tasks);
  static void UpgradeProgressBar();
  static void CleanActions() { UpdateCurrentAction(0); }
  static void UpdateCurrentAction(int action) { Instance().currentAction = action; }

  /// Empties the bars and forgets the levels, for a replay or the next activity.
  static void ResetLevels();

  void Animate() override;

 private:
  friend class ChallengeSession;

  Ref<ChallengeInterface> ui;
  bool stopTimer = true;
  /// The explanation is opening, and asks its lines when its bundles are in.
  bool explanationAhead = false;
};

}  // namespace brinko

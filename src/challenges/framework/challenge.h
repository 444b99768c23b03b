#pragma once

#include <string>
#include <string_view>

#include "challenges/framework/level.h"
#include "platform/scene/object.h"

namespace brinko {

class Camera;
enum class Complexity;
class Canvas;
class ChallengeSession;
class LevelBarChallenge;

/// The framework's side of the activity that is open, for the kit's base of games
/// (challenges/kit/base_game.h), which gives games all of it, and for the framework's own parts.
class Challenge final {
 public:
  Challenge() = delete;

  static constexpr float timeShowLevelCompleted = 4.75f;
  /// Rounds to a level, for the games that have no number of their own.
  static constexpr int OPTIONS_BY_TIME = 3;
  static constexpr int OPTIONS_BY_TIME_SCHOOL_BRINKO = 5;
  /// Decides the coins. Each game sets it as it starts.
  static Complexity complexity;

  /// The activity being played, and the name of the icon by which it was opened.
  static const std::string& Slug();
  static const std::string& ImageChallenge();
  static ChallengeSession& Controller();
  static LevelBarChallenge& LevelBar();

  /// Starts the timer and shows the interface; with levels, also sets the level bar up for them.
  static void BeginPlay();
  static void BeginPlay(const Levels& levels, bool repeatOptions = false);

  /// Covers the game with the level overlay, in place of `overlay`. `level` counts the completed
  /// levels; `canvas`, which may be absent, is disabled meanwhile, and so are the lights of
  /// `camera3D` (its child "Lights") and `otherLight`, which may be absent too, and the interface
  /// if `hideInterface`. The overlay is built now and shows in the next frame, which is when those
  /// go. Set `finishChallenge` first when it is the last level.
  static void ShowLevelOverlay(int level, Ref<Canvas> canvas, Ref<Object>& overlay,
                               const Ref<Object>& camera3D, const Ref<Object>& otherLight,
                               bool hideInterface = false);
  /// Removes the overlay, unless that was the last level: then it turns into the results screen.
  static void HideLevelOverlay(Ref<Canvas> canvas, int level, Ref<Object>& overlay,
                               const Ref<Object>& camera3D, const Ref<Object>& otherLight);
  static void SetCameraLights(const Ref<Object>& camera3D, const Ref<Object>& otherLight, bool on);

  /// Calls an idle child back to the game, through the companion's mouth when one is given.
  static void AddBrinkoReminderChallenge(Ref<Object> speakingCompanion = {});
  /// Makes a button of the game's own close the challenge.
  static void AddEventOnClickButtonExit(Object& button);
  /// A `LevelTrack` of four stars, "Checkmark_Level_1" to "_4", that the game fills itself.
  static Object& AddLevelsBar(Object& parent, float heightCanvas);
  /// For a child of the camera: far away, and just above the level bar.
  static void SetPositionCompanionUpBarLevel(Object& character, const Camera& camera);

  /// "turtle_ar" gives "turtle".
  static std::string ReviewARSlug(std::string_view slug);
};

}  // namespace brinko

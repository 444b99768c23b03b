#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/experience.h"

namespace brinko::Frame {
class KeepingGl;
}  // namespace brinko::Frame

namespace brinko {

class Camera;
class Canvas;
class ChallengeSession;
enum class Complexity;
class LevelBarChallenge;
class Levels;
class Speak;
class Texture;

}  // namespace brinko

namespace brinko::kit {

/// The base of every game: what a game calls of the activity that is open, with the framework's
/// workings behind it, so that they change without rebuilding the games. Its scene needs nothing
/// else: the exit button, the level bar, the level overlay with its companion and the results
/// screen come with the framework. Most games derive from the turn game, which is one; a game that
/// runs its own turns derives from this and calls the steps itself:
///
///     BeginPlay(levels);
///     ...
///     kit::Record(word, true, kCard.Unique());
///     LevelBar().IncreaseLevelBar();
///     if (level.CheckIfWin()) {
///       level.ReviewDoneChallenge();
///       co_await LevelCompletedAnimation(canvas, level.numLevel);
///     }
class BaseGame : public Experience {
 public:
  BaseGame();

  static constexpr float timeShowLevelCompleted = 4.75f;
  /// Rounds to a level, for the games that have no number of their own.
  static constexpr int OPTIONS_BY_TIME = 3;
  static constexpr int OPTIONS_BY_TIME_SCHOOL_BRINKO = 5;
  /// Decides the coins. Each game sets it as it starts; include core/complexity.h to do so.
  static Complexity& complexity;

  /// The activity being played, and the name of the icon by which it was opened.
  static const std::string& Slug();
  static const std::string& ImageChallenge();
  /// The open activity as a game sees it; include session.h to use it.
  static ChallengeSession& Controller();
  /// Include level_bar.h to use it.
  static LevelBarChallenge& LevelBar();

  /// Starts the timer and shows the interface; with levels, also sets the level bar up for them.
  static void BeginPlay();
  static void BeginPlay(const Levels& levels, bool repeatOptions = false);

  // These may be absent.
  Ref<Object> companion;
  Ref<Speak> speaker;
  /// Its child "Lights" is off while the level overlay shows, and so is the other light.
  Ref<Object> camera3D;
  Ref<Object> lightObjectOutsideCamera;

  float widthCanvas = 0;
  float heightCanvas = 0;
  void GetSizesCanvas(const Object& canvas);

  /// Deals a board hidden, as the turn game deals each of its boards: the lines that `deal` begins
  /// are the board's, and the task ends once all that the scene holds is on the GPU and those
  /// lines are made, so that the board then shows without paying for either.
  Task DealHidden(std::function<void()> deal);

  /// For a game that picks its next round as the one before it ends: holds the pictures that the
  /// next round shows, as `kit::HoldPictures` does, and has the framework send those that the GPU
  /// does not hold yet in the frames to come, before the round shows them. Called as the board is
  /// built, it holds the first round's, which go with the board.
  static void DealAhead(Object& parent, const std::vector<Asset<Texture>>& pictures);

  /// The three steps below, with `timeShowLevelCompleted` before the last. The game shows the
  /// interface again when its next level starts.
  Task LevelCompletedAnimation(Ref<Canvas> canvas, int level);
  /// Covers the game with the level overlay. `level` counts the completed levels; `canvas`, which
  /// may be absent, is disabled meanwhile. Set `finishChallenge` first when it is the last level.
  void SetCameraElements3DInLevelCompleted(int level, Ref<Canvas> canvas);
  /// Removes the overlay, unless that was the last level: then it turns into the results screen.
  void FinishLevelCompleted(Ref<Canvas> canvas, int level);
  void ActiveCameraLightsSecundary(bool on);

  /// Calls an idle child back to the game, through the companion's mouth when one is given.
  static void AddBrinkoReminderChallenge(Ref<Object> speakingCompanion = {});
  /// Makes a button of the game's own close the challenge.
  static void AddEventOnClickButtonExit(Object& button);
  /// A `LevelTrack` of four stars, "Checkmark_Level_1" to "_4", that the game fills itself;
  /// include level_track.h to fill it.
  static Object& AddLevelsBar(Object& parent, float heightCanvas);
  /// For a child of the camera: far away, and just above the level bar.
  static void SetPositionCompanionUpBarLevel(Object& character, const Camera& camera);

  /// A cursor that wraps to 0 at `length`.
  static int CheckStatusOptionsUsed(int length, int iter) { return iter == length ? 0 : iter; }
  /// "turtle_ar" gives "turtle".
  static std::string ReviewARSlug(std::string_view slug);

 private:
  Ref<Object> canvasLevelCompleted;
  /// While a game is open, GL's screen target is kept however long the processor alone paints:
  /// a waiting child is soon answered, or called back by the companion, on GL, and that frame
  /// would otherwise make the target again and give it the whole screen.
  /// A copy of the game shares it.
  std::shared_ptr<const Frame::KeepingGl> keepingGl;
};

}  // namespace brinko::kit

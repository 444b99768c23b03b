#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace brinko::theme {
class View3D;
}  // namespace brinko::theme

namespace brinko {

class Camera;
class Companion_In_Canvas;

/// Celebrates a completed level and pays its coins. When that finished the challenge, it gives way
/// to the results; otherwise the game removes it or, as a scene, it leads to the next one.
class ChallengeLevelCompleted final : public Component {
 public:
  /// Where a challenge of several scenes shows it.
  static constexpr const char* kScene = "Challenge_Level_Completed";

  /// A canvas that covers the scene, shown at once. `level` counts the completed levels.
  static ChallengeLevelCompleted& Create(int level);
  /// The same over a game: built in this frame, unseen, it shows in the next, so that the frame
  /// that first draws it builds nothing. `whenShown` then takes from the screen what the game
  /// hides under it, such as its canvas, which would otherwise be missing for a frame before it.
  static ChallengeLevelCompleted& CreateOverGame(int level, std::function<void()> whenShown);

  /// Its look, hidden and idle, with the companion and the results' pictures: what an activity's
  /// scene builds behind the loader so that it is drawn aside with the first board, and then lets
  /// go of. What it shows is held until `LetGoOfAhead`, for the overlays that come.
  static Object& BuildAhead();
  static void LetGoOfAhead();

  bool fromScene = false;

  void Start() override;
  /// The views that it covered draw again.
  void OnDestroy() override;

 private:
  bool IsLastLevel() const;
  void BuildLevelView();
  void AddCoinCounter();
  void Show();
  Task ShowInTheNextFrame();
  Task Congratulate(Ref<Companion_In_Canvas> companion);
  Task MoveOn();

  int level = 1;
  bool unseenUntilTheNextFrame = false;
  std::function<void()> whenShown;
  Ref<Object> levelView;
  /// Over a game, the companion's view, painted in the frame that builds the overlay with the
  /// companion standing still until the frame after the one that shows it.
  Ref<theme::View3D> paintedAhead;
  bool shown = false;
  /// The cameras that draw the game onto the screen under it.
  std::vector<Ref<Camera>> covered;
};

}  // namespace brinko

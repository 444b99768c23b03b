#pragma once

#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/templates/capture/object_bubble.h"
#include "theme/art.h"

namespace brinko {
class ObjectTemplate;
class Scene;
class SpaceGuide;
}  // namespace brinko

namespace brinko::capture {

class CanvasElements;
class Gun;

/// The base of the games in which a child turns around inside a sphere of bubbles, and shoots the
/// right ones. A game fills each level, and says for each answer which bubbles are right.
class CaptureGame : public kit::TurnGame {
 public:
  Ref<Camera> cam;
  Ref<Gun> gun;
  /// The bubbles that are left.
  std::vector<Ref<ObjectBubble>> addedObjects;
  /// The one in the aim; may be absent.
  Ref<ObjectBubble> current;
  bool canShoot = false;

  /// Adds the sky, the gun and the signs.
  virtual void Build(const kit::Board& scene);
  void Update() override;

 protected:
  /// Lays the level's bubbles out.
  void Deal() override;
  /// Asks the level's first question.
  Task Ask() override;
  void ClearGame() override;

  virtual void AddObjects() = 0;
  /// Asks question `optionIndex` of the level, and allows shooting.
  virtual Task NewGame() = 0;
  /// A bubble has been captured. This one takes a step on the level bar.
  virtual void OptionCompleted();
  /// The question id of an answer that counts on that bubble.
  virtual std::string OptionOf(const ObjectBubble& bubble) const { return bubble.id; }
  /// After a miss. This one says "<slug>_incorrect".
  virtual Task PlayIncorrectInstruction();
  /// The captures that end the level.
  virtual int OptionsPerLevel() const { return levels[currentLevel].timesToWin; }

  /// Empty, and in the level's colour.
  ObjectBubble& AddObject(const std::string& id, kit::Clip clip);
  /// With the word's model and name.
  ObjectBubble& AddModel(const std::string& word);
  /// Makes the bubbles of that id the right ones.
  void SetTarget(std::string_view id);
  /// Shows and speaks an activity text, to its end.
  Task PlayInstruction(std::string id);
  /// The same, and then the sign says its own.
  Task PlayInstructionAndSign(std::string id);

  /// What the bubbles without a card of their own count on.
  UniqueCard acSlug;
  bool neverHideIndicator = false;
  /// The sign goes once the child has found a right bubble.
  bool shouldHideTarget = false;
  /// A capture takes the other bubbles of that id with it.
  bool eliminateSimilar = false;
  /// The captures made in this level.
  int optionIndex = 0;
  /// Degrees from top to bottom that the view shows at the least. A broad screen then sees wider
  /// too, so that the bubbles around the first view keep clear of a row across the top.
  float leastHeight = 0;
  Ref<CanvasElements> canvasElements;

 private:
  /// A narrow screen sees wider, so that it shows as much of the sphere across as a broad one.
  void FitView();
  Ref<ObjectBubble> FindBubbleInFocus() const;
  Ref<ObjectBubble> Nearest(bool rightOnly) const;
  void Focus(Ref<ObjectBubble> bubble);
  void Reveal();
  void RecordOn(const ObjectBubble& bubble, bool correct) const;
  Task ShootGun();
  /// On the first board of a play, until the child touches the screen: a finger drags the view
  /// round, then presses a red button.
  Task ShowHowToAim();
  void EndHowToAim();
  Task Capture(Ref<ObjectBubble> bubble);
  Task Miss(Ref<ObjectBubble> bubble);

  /// Puts the model into its bubble.
  static void PutModel(ObjectBubble& bubble, const ObjectTemplate& prefab);

  Ref<SpaceGuide> indicator;
  /// Held from the board's build, so that the level does not read it from its bundle.
  kit::Clip music;
  /// Every bubble's shell, held from the build so that it is made ready with the first board.
  Asset<Sprite> shell;
  float thinkingTime = 0;
  int instructionsPlaying = 0;
  TaskHandle howToAim;
  Ref<Object> aimHand;
  bool shownHowToAim = false;
};

/// The stars all around: the backdrop stands still, so these are what shows that the view turns.
void AddStars();

template <class Game>
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  static_cast<CaptureGame&>(board.Add<Game>()).Build(board);
}

}  // namespace brinko::capture

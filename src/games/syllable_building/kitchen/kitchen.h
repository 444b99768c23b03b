#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_game/word_game.h"
#include "platform/physics/handlers.h"
#include "theme/art.h"

namespace brinko {
class Camera;
}  // namespace brinko

namespace brinko::kitchen {

class KitchenGame;

/// A food on its small plate: a first tap makes it spin and say its name, a second chooses it. A
/// finger that comes down on it and moves on turns the view, and does neither.
class KitchenFoodDrag final : public Component, public PressHandler {
 public:
  SylWord word;
  Ref<KitchenGame> mainScript;
  bool rightOption = false;
  bool interactable = true;
  bool touched = false;
  /// How it faces on its plate, which its swing turns about.
  Quat facing{1, 0, 0, 0};

  /// Stops its spin where it is, and it needs a first tap again; unless it is the word left out.
  void Restore(const std::optional<std::string>& exclude);
  /// A wrong choice blocks it for a second.
  Task AnimateError();
  void OnPressTap() override;
};

/// A right food on its way: on the plate, then sent into the bowl.
struct FoodReady {
  SylWord word;
  Ref<Object> obj;
  bool inBowl = false;
};

/// What a game changes of a food on its plate, by id. Each food is fitted to one size and stands
/// on its plate, and takes the touches that fall on what is drawn of it.
struct FoodPlacing {
  float scale = 1;
};

/// A kitchen seen from its middle, where the view turns by dragging: foods on small plates in a
/// ring, a plate on a table that stays before the camera, and a bowl elsewhere. A right food waits
/// on the plate, with an arrow to the bowl, until the camera looks at the bowl, and then goes in.
/// The games say what a level asks and what a food does.
class KitchenGame : public kit::WordGame {
 public:
  Ref<Camera> camera;
  Ref<Object> plateFoodContainer;
  /// Where a right food waits: the top of the table's plate.
  Ref<Object> plate;
  /// The shadow on the plate of the food that waits there.
  Ref<Object> plateShadow;
  Ref<Object> bowl;
  /// What the camera must look at to send a food into the bowl.
  Ref<Object> bowlTarget;
  Ref<Object> arrow;
  std::vector<Ref<KitchenFoodDrag>> kitchenFoodDragList;
  std::optional<FoodReady> foodReady;
  bool blockInteraction = true;
  /// The level's last right food is in the bowl.
  bool lastWord = false;

  /// Whether the food is one that the level asks for.
  virtual bool CheckFood(const SylWord& word) const = 0;
  /// The food's name.
  void PlayIngredientSound(const SylWord& word);
  void RestoreTouchedFoods(const std::optional<std::string>& exclude);
  virtual void OnFirstTap(KitchenFoodDrag& food);
  /// A second tap on a right food, and on a wrong one.
  virtual void OnChosen(KitchenFoodDrag& food);
  /// Whether the camera looks at the bowl now.
  bool LooksAtBowl() const;
  /// Where a food stands in the world, for a player that turns the view to it.
  static Vec3 PositionOf(const KitchenFoodDrag& food) { return food.object->Position(); }

  void LateUpdate() override;

 protected:
  virtual void OptionGood(KitchenFoodDrag& food) = 0;
  virtual void OptionBad(KitchenFoodDrag& food) = 0;
  /// The food has left the plate for the bowl.
  virtual void OnFoodInBowl() = 0;
  /// What a food of that id changes of its placing.
  virtual FoodPlacing PlacingOf(std::string_view id) const;

  /// Lays the foods in a ring, turned by that many degrees about the upright. The ring is laid
  /// hidden, so that all it holds is sent before any of it is drawn, whichever way the view looks.
  void LayFoods(const std::vector<SylWord>& options, float ringTurn);
  /// Shows the ring, with the board.
  void ShowFoods();
  /// Flies a right food onto the plate, which goes with the camera, and points the arrow.
  void SendToPlate(KitchenFoodDrag& food);
  /// Stops the view turning for a while, as a food flies.
  void DisableVR(float seconds);
  /// The food goes into the bowl and stays there, out of the ring.
  void DropIntoBowl(Object& food, float spinSeconds);
  void ClearGame() override;
  void ShowArrow(bool shown);

 private:
  Task WatchTheBowl();
  Task PointOnceLanded(Ref<Object> food);
  bool watching = false;
  Task EnableVR(float seconds);
};

/// Builds the room, the table, the bowl and the arrow about the board's camera, which the child
/// turns by dragging.
void AddKitchen(const kit::Board& board, KitchenGame& game);

/// The kitchen's scene with its game; the foods are dealt by the game.
template <class Game>
Game& BuildKitchen(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  AddKitchen(board, game);
  return game;
}

}  // namespace brinko::kitchen

#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Image;
}

namespace brinko::space_time {

enum class DIRECTION { U, D, L, R };

/// A direction's name, as its button, its answer and its clips give it.
std::string NameOf(DIRECTION direction);
/// Where the birds fly on the screen, the arrow's turn, and the card's suffix.
Vec3 FlightOf(DIRECTION direction);
float ArrowOf(DIRECTION direction);
std::string CardOf(DIRECTION direction);

/// The directions of a level, walked in the order drawn when it is made.
struct BirdGame {
  int level = 1;
  std::vector<DIRECTION> directions;
  int index = -1;

  DIRECTION GetNewDirection();
  DIRECTION GetCurrentDirection() const { return directions.at(index); }
};

/// The directions of each level, before they are shuffled.
std::span<const std::vector<DIRECTION>> BirdLevels();

/// A direction button: pressing and releasing it are told to the game.
class DirectionButton final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  std::string direction;
  Event<const std::string&> onPress;
  Event<> onRelease;

  void OnPointerDown(const PointerEvent&) override { onPress.Emit(direction); }
  void OnPointerUp(const PointerEvent&) override { onRelease.Emit(); }
};

/// Up, down, left and right: the banner names a direction, the child holds its button until the
/// circle about it fills, and three birds fly that way and back.
class Challenge_MAT_KIN_Identify_Directions_Birds final : public kit::TurnGame {
 public:
  std::vector<Ref<Object>> levels3;
  std::vector<Ref<Object>> birdsInGame;
  Ref<Object> uiArrowIcon;
  Ref<Image> uiImageCircle;
  BirdGame current;

  void OnPressOption(const std::string& DIR);
  /// Stops the filling of the circle, and only that.
  void OnReleaseOption();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task OnLevelWon() override;

  Task FillCircle(std::string DIR);
  void OnOptionSelect(const std::string& DIR);
  void MoveBirds();
  void MovedBirds();
  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void RegisterAC(const std::string& id, bool correct);

  std::vector<BirdGame> games;
  bool firstTimeOfLevel = true;
  int birdCount = 0;
  TaskHandle fill;
};

}  // namespace brinko::space_time

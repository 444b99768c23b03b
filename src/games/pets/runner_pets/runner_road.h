#pragma once

#include <string>

#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class ObjectTemplate;
}  // namespace brinko

namespace brinko::pets {

class Challenge_KIN_VIS_Runner_Pets_1;

/// A piece of the runner's road: its decoration, one coin, and at most one obstacle or power-up.
class KIN_VIS_Runner_Road final : public Component {
 public:
  Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;
  /// Its children are the decorations, of which one shows at most.
  Ref<Object> enviroments;
  /// Holds the piece's obstacle, if any.
  Ref<Object> obstacles;
  Ref<Object> coinContainer;
  Ref<Object> currentCoin;

  void Wake() override;
  /// A new look for a piece that is laid out again.
  void CreateRoad();
  /// Makes the piece's one coin, hidden.
  void CreateCoins(const ObjectTemplate& coin);
  void ShowCoins(float xPos);
  void HideCoins();
  bool CoinShown() const;
  void AddObstacles(float xPos);
  void ShowPowerUp(std::string_view pw);
  void RemoveObstacles();
  void Clear();
  void HideRoad();
};

/// Steers the pet: lanes and jumps from the arrow keys or swipes, what it runs into, the camera
/// that follows it and the road that is laid out again behind it.
class KIN_VIS_Runner_Player final : public Component, public TriggerHandler {
 public:
  Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;
  Ref<Animator> m_animator;
  int xPositionIndex = 1;
  float xActualPos = 0;
  float yActualPos = 0.1f;
  float yPositionMax = 0.8f;
  float maxDistanceDelta = 0;
  bool grounded = true;
  float momentumTime = 0;
  float fingerStartTime = 0;
  Vec2 fingerStartPos{0};
  bool isSwipe = false;
  /// In screen pixels.
  float minSwipeDist = 25;
  float maxSwipeTime = 0.5f;

  void Wake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void GoLeft();
  void GoRight();
  void Jump();

 private:
  void ReadKeys();
  void ReadSwipes();
};

/// A coin on the road, which flies to the pet while the power-up lasts.
class KIN_VIS_Runner_Coin final : public Component {
 public:
  Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;
  Ref<Object> light;

  void Wake() override;
  void Start() override;
  void Update() override;
};

}  // namespace brinko::pets

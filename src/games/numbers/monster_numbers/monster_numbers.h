#pragma once

#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::monster_numbers {

/// A turn: the cookies to feed the monster, or the cookies it ate by itself, whose number the
/// child then drags onto it.
struct Feeding {
  /// From 1.
  int level = 1;
  int cookies = 0;
  /// The monster eats them itself, and asks how many.
  bool asks = false;
  std::vector<int> wrong;
};

std::vector<Feeding> Feedings();

/// A cookie that spins, is dragged on a plane facing the camera, and is eaten when let go on the
/// monster.
class MVMN_Cookie final : public Component, public PressHandler, public TriggerHandler {
 public:
  /// Degrees a physics step.
  float rotationSpeed = 0;
  Ref<Object> graphic;
  Vec3 originalPosition{0};
  bool isDragging = false;
  Vec3 offset{0};
  bool cookieToEat = false;

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  std::optional<Vec3> OnPlane() const;
  Vec3 planePoint{0};
};

/// A monster eats the cookies that the child feeds it, as many as it asks for; or eats some itself
/// and asks how many.
class Challenge_MAT_VIS_Monster_Numbers final : public kit::TurnGame {
 public:
  Ref<Object> monster;
  Ref<Object> cookieContainer;
  /// Over the monster: where the number cards are dropped.
  Ref<Object> mouth;
  Ref<Label> sign;
  Ref<kit::Dealer> cards;
  Feeding current;
  int eaten = 0;

  /// The cookies on the table, eaten or not.
  std::vector<Ref<MVMN_Cookie>> Cookies() const;
  void EatCookie(MVMN_Cookie& cookie);
  void OnDropCard(kit::Piece& card, Object& zone);
  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void LayOutCookies();
  Task EatAlone(int cookies);

  std::vector<Feeding> feedings;
};

}  // namespace brinko::monster_numbers

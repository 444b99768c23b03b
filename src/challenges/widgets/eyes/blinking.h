#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace brinko {

/// Now and then shrinks some eyes to nothing and back.
class EyeBlinker final : public Component {
 public:
  std::vector<Ref<Object>> eyes;
  /// The least and the most seconds between blinks.
  Vec2 blinkTimeRange{1.5f, 2.3f};
  /// A blink lasts the inverse of this.
  float blinkSpeed = 1;

  void Start() override;
  void Update() override;

 private:
  std::vector<Vec3> openScales;
  float timeToBlink = 0;
  /// From 1 down to 0.
  float blink = 0;
};

/// Now and then flattens some eyes of scale 1, and opens them again.
class RandomBlinker2D final : public Component {
 public:
  std::vector<Ref<Object>> eyes;
  float minSecondsToBlink = 5;
  float maxSecondsToBlink = 10;
  /// For closing, and again for opening.
  float millisecondsBlinking = 250;

  void OnEnable() override;

 private:
  Task KeepBlinking();
  Task Blink();

  TaskHandle waiting;
  TaskHandle blinking;
};

/// Tells its object's animator whether the eyes are awake.
class EyesState final : public Component {
 public:
  void SetSleeping() { object->Get<Animator>()->SetBool("awaked", false); }
  void SetAwaked() { object->Get<Animator>()->SetBool("awaked", true); }
};

}  // namespace brinko

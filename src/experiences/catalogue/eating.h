#pragma once

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Speak;

/// The companion at the table of the food page: it chews all the time, crunches when tapped, and
/// each time its state machine passes through an eating state it has the fruit of that hand: a
/// pear in the left, an apple in the right, gone a second later.
class CompanionEating final : public Experience, public PressHandler {
 public:
  /// Where a piece goes under its parent.
  struct Placing;

  static constexpr char kName[] = "companion_eating_wyj20";
  static constexpr char kTeacherLine[] = "teacher_what_action";

  /// The hand nodes; found in the model when left unset.
  Ref<Object> leftArm;
  Ref<Object> rightArm;
  /// The fruit now in each hand, until it is taken away.
  Ref<Object> appleArm;
  Ref<Object> pearArm;

  /// Without these the companion eats with empty hands.
  void SetPrefabsFood(Asset<ObjectTemplate> apple, Asset<ObjectTemplate> pear);

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  /// Puts a copy of the fruit in the hand, and takes it away a second later.
  Ref<Object> Hold(const Asset<ObjectTemplate>& fruit, Object& hand, const Placing& placing);

  Asset<ObjectTemplate> apple;
  Asset<ObjectTemplate> pear;
  Ref<Speak> speakCompanion;
  bool compInIdle = true;
  bool compInEatLeft = true;
  bool compInEarRight = true;
};

/// The food page's scene: the companion on a chair at a table with a bowl of fruit.
class EatingExperience final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko

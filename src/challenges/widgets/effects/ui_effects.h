#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// For a scene to bind to the pointer's events.
class AnimateScaleWithPointer final : public Component {
 public:
  float scaleFactor = 1.1f;
  Ref<Object> objToScale;

  void ScaleUp() { objToScale->SetLocalScale({scaleFactor, scaleFactor, 1}); }
  void ScaleDown() { objToScale->SetLocalScale(1); }
};

/// Flashes a button in the colours of a wrong answer.
class AnimateButtonAnswer final : public Component {
 public:
  std::vector<Ref<Image>> buttonImages;
  Ref<Label> buttonText;
  Color buttonColor;
  Color textColor;
  Color wrongAnswerButtonColor;
  Color wrongAnswerTextColor;
  float duration = 1;

  void WrongAnswer();

 private:
  TaskHandle flash;
};

/// Grows and fades the graphics on and below its object, and then deactivates it.
class ScaleAndHide final : public Component {
 public:
  /// What the scale gains, as a share of itself.
  float maxScale = 0;
  float duration = 1;
  std::function<void()> onEnd;

  void Play();
  void ReShow();

 private:
  Task Hide();
  void Show(float progress);

  Vec3 initialScale{1};
  /// With the colours that they had.
  std::vector<std::pair<Ref<Graphic>, Color>> fading;
  bool played = false;
  TaskHandle hiding;
};

/// Drifts along the border of a rectangle, wobbling. Each range is a least and a most.
class Animator2dObjectsRot final : public PhysicsStepped {
 public:
  Ref<Object> rect;
  /// In diagonals of the rectangle for each second.
  Vec2 velocity{0.1f, 0.3f};
  Vec2 randomForce{0, 1};
  /// A wobble's seconds.
  Vec2 randomLength{1, 2};
  float blending = 0.1f;

  void Start() override;

 private:
  void FixedUpdate() override;
  Vec3 Side() const { return corners[(corner + 1) % 4] - corners[corner]; }

  std::array<Vec3, 4> corners{};
  int corner = 0;
  float along = 0;
  float speed = 0;
  float phase = 1;
  float period = 1;
  float strength = 2;
};

}  // namespace brinko

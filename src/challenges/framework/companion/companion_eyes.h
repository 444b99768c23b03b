#pragma once

#include <optional>

#include "challenges/widgets/eyes/eye_look.h"
#include "platform/base/log.h"

namespace brinko {

/// Points both of a companion's eyes at one thing.
class CompanionEyes final : public Component {
 public:
  Ref<EyeLook> eyeLeft;
  Ref<EyeLook> eyeRight;

  void SetEyesTarget(Ref<Object> target) {
    Point(eyeLeft, "left", target);
    Point(eyeRight, "right", target);
  }

 private:
  static void Point(Ref<EyeLook> eye, std::string_view side, Ref<Object> target) {
    if (eye) {
      eye->target = target;
    } else {
      LogError("<eyes> - NULL eye {}.", side);
    }
  }
};

/// Eyes for a figure whose pupils are named "pupil_left" and "pupil_right", each straying at most
/// `angle` degrees where one is given; none when the figure has no such pupils.
inline Ref<CompanionEyes> AddEyesOnPupils(Object& figure, std::optional<float> angle = {}) {
  const Ref<Object> left = figure.FindDeep("pupil_left");
  const Ref<Object> right = figure.FindDeep("pupil_right");
  if (!left || !right) return {};
  CompanionEyes& eyes = figure.Add<CompanionEyes>();
  eyes.eyeLeft = left->Add<EyeLook>();
  eyes.eyeRight = right->Add<EyeLook>();
  if (angle) eyes.eyeLeft->angle = eyes.eyeRight->angle = *angle;
  return eyes;
}

}  // namespace brinko

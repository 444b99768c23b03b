#pragma once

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

}  // namespace brinko

#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Raises and lowers the stage's main curtain, in three seconds whatever the distance.
class MusicTheatreController final : public Component {
 public:
  Ref<Object> mainCurtain;
  /// World heights of the curtain.
  float liftUpMainCurtainPosition = 0;
  float liftDownMainCurtainPosition = 0;

  void LiftUpMainCurtain();
  void LiftDownMainCurtain();

 private:
  Task LiftMainCurtain(float height);

  TaskHandle liftMainCurtain;
};

}  // namespace brinko

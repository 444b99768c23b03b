#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// The white circle that covers the camera's view as an activity opens from it.
class WhiteCircleIntro final : public Component {
 public:
  /// Under the camera, where it plays at each such opening.
  static WhiteCircleIntro& AddTo(Object& camera);

  /// Each brings "CanvasUI" back when it ends.
  void DisplayIntro() { Animate(0, 1); }
  void HideIntro() { Animate(1, 0); }

 private:
  void Animate(float from, float to);
  Task Play(float from, float to);

  Ref<Object> circle;
  TaskHandle playing;
};

}  // namespace brinko

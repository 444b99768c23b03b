#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Grows its object to `scale` and shrinks it back, over and over or once for each request.
class AnimateScalePopUp final : public Component {
 public:
  float scale = 1.2f;
  /// For a change of scale of 1.
  float secondsCicle = 1;
  bool onlyOneTime = false;
  /// Holds the object at the scale that it woke with.
  bool stop = false;

  void RunAgain() { stop = false; }
  void TouchAnimateOneTime();

  void Wake() override;
  void Update() override;

 private:
  float scaleOriginal = 1;
  bool goBack = false;
};

}  // namespace brinko

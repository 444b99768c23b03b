#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {

/// Draws the eye to a 3D object: after a pause its own material's colour fades toward `color` and
/// back, and then it pauses and pulses again, for as long as the object lives.
class Highlight3DObject final : public Component {
 public:
  Color color = kWhite;
  /// Pulse units a second.
  float speed = 1;
  /// Seconds before the first pulse and between pulses.
  int delayDuration = 5;
  float maxAlpha = 0.5f;
  int renderQueue = 3299;

  void Wake() override;
  void Update() override;

 private:
  Task ToggleHighlight();

  Asset<Material> material;
  Color materialTransparent;
  float direction = 1;
};

}  // namespace brinko

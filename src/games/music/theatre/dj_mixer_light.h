#pragma once

#include "platform/ui/image.h"

namespace brinko {

/// A stage light's beam that dims and brightens and sways while it is on. Turned on again, it goes
/// on where it was stopped.
class DJMixerLight final : public Component {
 public:
  float multiplier = 1;
  float speed = 1;
  /// Degrees to each side.
  float maxRotation = 3;
  float minValue = 0.1f;
  /// The beam's own alpha, once initialised.
  float maxValue = 0.95f;
  Color color{1};
  bool turnOn = false;
  Ref<Image> image;

  void Start() override { Initialize(); }
  void TurnOnLight(float lightSpeed);
  void TurnOffLight();

 private:
  void Initialize();
  Task TurnOnlightsDelayed();
  Task Rotate();

  bool initialized = false;
  /// The blink's first wait and the sway's first side are drawn once.
  bool waited = false;
  float side = 0;
  float turned = 0;
  float alpha = 0;
  TaskHandle lightOn;
  TaskHandle rotation;
};

}  // namespace brinko

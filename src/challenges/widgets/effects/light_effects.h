#pragma once

#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"

namespace brinko {

/// Fades a camera's bloom by its threshold. Each fade can be interrupted and resumed, but runs to
/// its end only once.
class BloomControl final : public Component {
 public:
  /// Seconds for a change of 1.
  float timeout = 1;
  /// When absent, that of its own object.
  Ref<Bloom> bloom;

  void AnimateBloomIn() { fading = Fade::In; }
  void AnimateBloomOut() { fading = Fade::Out; }

  void Update() override;

 private:
  enum class Fade { In, Out };

  std::optional<Fade> fading;
  std::set<Fade> finished;
};

/// Ties its object's colour grade to two lights: the tint goes as the day's grows, and the colours
/// return as the night's fades.
class ImageEffectsControl final : public Component {
 public:
  Ref<Light> dayLightControl;
  Ref<Light> nightLightControl;
  float endDayLightRefIntensity = 1;
  float initNightLightRefIntensity = 1;

  void Start() override;
  void Update() override;

 private:
  float initIntensity = 0;
  float saturationDiff = 0;
};

/// Swings a light between two colours.
class ColorLerpLight final : public Component {
 public:
  Ref<Light> light;
  float speed = 1;
  Color a;
  Color b;

  void Update() override;
};

}  // namespace brinko

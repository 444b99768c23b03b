#pragma once

#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"

namespace brinko {

/// The light for those on foot: cars stop while it is green. It starts red.
class TrafficLights final : public Component {
 public:
  static constexpr int kRedLight = 0;
  static constexpr int kGreenLight = 1;

  Ref<Renderer> greenLight;
  Ref<Renderer> redLight;
  Color greenOn = Color::Hex(0x2EE87A);
  Color greenOff = Color::Hex(0x16402A);
  Color redOn = Color::Hex(0xFF4536);
  Color redOff = Color::Hex(0x4A1C18);
  bool semaphoreIsGreen = false;

  /// Any other number lets the cars go, and leaves the lamps.
  void ToggleSemaphore(int color);
  bool CanCross() const { return semaphoreIsGreen; }

  void Start() override { ToggleSemaphore(kRedLight); }
};

/// Drives ahead and waits at a crossing. Past its limit it starts over, as another car.
class CarScript final : public Component {
 public:
  enum class Axis { X, Z };

  float min_speed = 1;
  float max_speed = 2;
  float speed = 0;
  Ref<Renderer> renderer;
  std::vector<Color> brinko_colors;

  bool with_semaphore = true;
  Ref<TrafficLights> semaphore;
  /// It comes from lower x towards this.
  Ref<Object> walkLines;

  /// A local coordinate, passed upwards unless `inverse`.
  float limit_pos = 0;
  Axis localAxis = Axis::X;
  bool inverse = false;

  void Start() override;
  void Update() override;

 private:
  void NewCar();

  Vec3 startPosition{0};
};

/// Rolls its wheels as it moves, and tells its animator "moving" and, in reverse, "worried".
class Wheelchair final : public Component {
 public:
  struct Wheel {
    Ref<Object> object;
    Vec3 axis = kRight;
    float rad = 1;
  };

  std::vector<Wheel> wheels;
  /// Drives it ahead by `mov_vel` in each frame.
  bool move = false;
  float mov_vel = 1;
  /// How far ahead it went in the last frame.
  float mov = 0;

  void Start() override { lastPosition = object->Position(); }
  void Update() override;

 private:
  Vec3 lastPosition{0};
};

}  // namespace brinko

#pragma once

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Moves its object to a local position on request.
class AnimateCamera final : public Component {
 public:
  /// Replaces the move that is under way.
  void ZoomTo(Vec3 position, float seconds, LERP_TYPE curve = LERP_TYPE::LINEAR);

 private:
  TaskHandle zoom;
};

/// Glides from `initPosition` to where the object was put, and then removes itself.
class CameraInit final : public Component {
 public:
  float time = 3;
  Vec3 initPosition{0};

  void Start() override { Run(Glide()); }

 private:
  Task Glide();
};

class CameraPan final : public Component {
 public:
  Ref<Object> cam;
  Vec3 start{0};
  Vec3 end{0};
  float time = 1;
  bool autoPlay = false;
  Event<> OnComplete;

  void Pan();
  void Start() override;
};

/// Puts its object at one of several places, and back at the first when disabled.
class CameraPositions final : public Component {
 public:
  std::vector<Vec3> positions = std::vector<Vec3>(5, Vec3(0));
  int cameraPosition = 0;

  void UpdatePosition() { object->SetPosition(At(positions, cameraPosition)); }

  void Start() override { UpdatePosition(); }
  void OnDisable() override;
};

class CameraOrthographicSizes final : public Component {
 public:
  Ref<Camera> cam;
  std::vector<float> sizes;
  int sizeIndex = 0;

  void UpdateSize() { cam->orthographicSize = At(sizes, sizeIndex); }
  void Start() override { UpdateSize(); }
};

/// Changes the scene's sky.
class CameraGradientUtils final : public Component {
 public:
  void SetCameraGradient(SkyGradient gradient) { Environment::Current().sky = gradient; }
  /// Blends the top and the bottom, fast at first; the horizon stays.
  void UpdateGradient(SkyGradient gradient, float duration);

 private:
  TaskHandle gradientUpdate;
};

}  // namespace brinko

#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko {

/// Width over height of the screen that scenes are laid out for.
inline constexpr float kDesignAspect = 0.5622189f;

/// Widens its camera's view on a screen narrower than the design, so that the sides stay in sight.
class CameraSizeFixer final : public Component {
 public:
  explicit CameraSizeFixer(float sourceAspectRatio = 1) : sourceAspectRatio(sourceAspectRatio) {}

  float sourceAspectRatio;
  /// For a camera whose orthographic size something else sets.
  bool animatedSize = false;

  void Start() override;
  void LateUpdate() override;

 private:
  float sourceFov = 1;
  float sourceSize = 1;
  float appliedSize = 0;
};

/// Trims its camera's viewport, once, to a shape.
class CameraAspectRationFixer final : public Component {
 public:
  /// Height over width.
  float aspect_ratio = 1;

  void Start() override;
};

/// Keeps a camera's viewport on its own rectangle.
class CameraRect final : public Component {
 public:
  Ref<Camera> targetCamera;

  void Update() override;
};

/// Adapts its object, once, to how much wider than the design the main camera's view is.
class FitToAspectRatio final : public Component {
 public:
  /// A scale grows with the square root of that, and a world position with its power 0.75.
  enum class Property { Scale, Position };

  explicit FitToAspectRatio(Property property = Property::Scale, glm::bvec3 axes = glm::bvec3(true))
      : property(property), axes(axes) {}

  Property property;
  glm::bvec3 axes;
  float aspectRatioModifier = kDesignAspect;

  void Start() override;
};

/// Puts its object on the left or right edge of the main camera's view.
class PositionateScreenBorder3D final : public Component {
 public:
  /// The first two leave it where it is.
  enum class ScreenPositions { TOP, BOTTOM, LEFT, RIGHT };

  ScreenPositions screenPosition = ScreenPositions::TOP;

  void UpdatePosition();
  void Start() override { UpdatePosition(); }
};

/// Scales its element down while it is wider than its parent.
class FitInParent final : public Component {
 public:
  void Update() override;
};

}  // namespace brinko

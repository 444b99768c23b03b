#pragma once

#include "platform/scene/object.h"

namespace brinko {

class AspectFitter;
class Image;

/// Shows the device's camera in a scene that tracks nothing: on an image, on the material of an
/// object, or on both. Without a camera they stay as they are.
class BrinkoCameraDevice final : public Component {
 public:
  Ref<Image> background;
  /// Keeps `background` in the picture's shape.
  Ref<AspectFitter> fit;
  /// The scene's "Plane", unless it is set.
  Ref<Object> plane;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace brinko

#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace brinko {

/// Makes its object's `Camera` the tracker's eye: the device's picture is the background, and the
/// field of view is the one that matches it. Disabling it closes the device, and every target
/// is lost in the next frame.
class TrackingCamera final : public Component {
 public:
  /// The background while there is no picture. The camera then has its own field of view again.
  Asset<Texture> calmBackground;

  /// Whether the device's picture is on show.
  bool HasPicture() const { return hasPicture; }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Show(const Asset<Texture>& picture);

  bool hasPicture = false;
  float ownFieldOfView = 0;
};

}  // namespace brinko

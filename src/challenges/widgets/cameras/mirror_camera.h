#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko {

/// Draws what the main camera would see in a mirror into a texture, turned by half a circle.
class MirrorCamera final : public Component {
 public:
  Asset<Texture> renderTexture;
  /// A unit square in its own x-y plane, scaled to the mirror's size, that reflects on its +z side.
  Ref<Object> mirrorObject;
  /// What the mirror shows.
  std::vector<int> layers{8};
  /// For how many frames those layers are hidden at the start.
  int delay = 1;

  void OnEnable() override;
  void Start() override { Run(HideAtFirst()); }
  void OnDisable() override;

 private:
  Task HideAtFirst();
  void Reflect(const Camera& viewer);

  Ref<Camera> cam;
};

}  // namespace brinko

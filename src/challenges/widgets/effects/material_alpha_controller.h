#pragma once

#include "platform/render/material.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

namespace StandardShaderUtils {

/// Also gives the material that mode's place in the drawing order.
inline void ChangeRenderMode(Material& material, BlendMode mode) {
  material.blend = mode;
  material.renderQueue = -1;
}

}  // namespace StandardShaderUtils

/// Fades all that is drawn on and below its object. Each fade replaces the last, and starts from
/// the far end.
class MaterialAlphaController final : public Component {
 public:
  enum class StartAction { nothing, fadeIn, fadeOut };

  StartAction startingAction = StartAction::nothing;
  float secondsForFade = 1;
  float delay = 0;
  Event<> onFadeInStart;
  Event<> onFadeInEnd;
  Event<> onFadeOutStart;
  Event<> onFadeOutEnd;

  void FadeInMaterials();
  void FadeOutMaterials();
  void ForceMaterialsFadedIn() { SetAlpha(1); }
  void ForceMaterialsFadedOut() { SetAlpha(0); }
  void PrepareToFade();

  void Start() override;

 private:
  Task Fade(bool in);
  void SetAlpha(float alpha);
  const std::vector<Asset<Material>>& Materials();

  Uncopied<std::vector<Asset<Material>>> materials;
  TaskHandle fade;
};

}  // namespace brinko

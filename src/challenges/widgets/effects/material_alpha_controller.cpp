/*
 * Fades by writing alpha into the materials of the renderers on and below the object. A fade jumps
 * to its starting alpha, waits out the delay, emits its start, moves the alpha and emits its end.
 */
#include "challenges/widgets/effects/material_alpha_controller.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/render/renderer.h"

namespace brinko {

void MaterialAlphaController::Start() {
  if (startingAction == StartAction::fadeIn) FadeInMaterials();
  if (startingAction == StartAction::fadeOut) FadeOutMaterials();
}

void MaterialAlphaController::FadeInMaterials() {
  RunInstead(*this, fade, Fade(true));
}

void MaterialAlphaController::FadeOutMaterials() {
  RunInstead(*this, fade, Fade(false));
}

void MaterialAlphaController::PrepareToFade() {
  for (const Asset<Material>& material : Materials()) {
    StandardShaderUtils::ChangeRenderMode(*material, BlendMode::Fade);
  }
}

Task MaterialAlphaController::Fade(bool in) {
  // Set before the delay, so a fade in keeps the object at alpha 0 during the wait.
  SetAlpha(in ? 0 : 1);
  co_await Seconds(delay);
  (in ? onFadeInStart : onFadeOutStart).Emit();
  co_await OverTime(secondsForFade, [&](float t) { SetAlpha(in ? t : 1 - t); });
  (in ? onFadeInEnd : onFadeOutEnd).Emit();
}

void MaterialAlphaController::SetAlpha(float alpha) {
  for (const Asset<Material>& material : Materials()) {
    material->color.a = alpha;
    StandardShaderUtils::ChangeRenderMode(*material,
                                          alpha < 1 ? BlendMode::Fade : BlendMode::Opaque);
  }
}

const std::vector<Asset<Material>>& MaterialAlphaController::Materials() {
  // Gathered at first use and then kept, so renderers added later are not faded. An empty result
  // is not kept, and the next call looks again.
  if (materials->empty()) {
    for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) {
      std::ranges::copy(renderer->GetMaterials(), std::back_inserter(*materials));
    }
  }
  return *materials;
}

}  // namespace brinko

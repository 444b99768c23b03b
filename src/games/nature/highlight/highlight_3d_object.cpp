/*
 * Pulses a renderer's material colour between transparent and a target colour by running a
 * progress value back and forth through a sine; waking finds the material and starts the endless
 * task, which an object without a renderer does not get.
 */
#include "games/nature/highlight/highlight_3d_object.h"

#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {

void Highlight3DObject::Wake() {
  const Ref<Renderer> renderer = object->Get<Renderer>();
  if (!renderer) return;
  material = renderer->GetMaterial();
  material->renderQueue = renderQueue;
  materialTransparent = color.WithAlpha(0);
  material->SetColor("_Color", materialTransparent);
  Run(ToggleHighlight());
}

void Highlight3DObject::Update() {
  if (material) material->renderQueue = renderQueue;
}

Task Highlight3DObject::ToggleHighlight() {
  float p = 0;
  co_await Seconds(static_cast<float>(delayDuration));
  for (;;) {
    p += Time::Delta() * speed * direction;
    // At p = 1 the sine is 1, so with maxAlpha 0.5 the colour gets halfway to `color`.
    const float mix = glm::clamp(std::sin(p * kPi / 2) * maxAlpha, 0.0f, 1.0f);
    material->SetColor("_Color", materialTransparent + (color - materialTransparent) * mix);
    if (p > 1) {
      direction = -1;
    } else if (p < 0) {
      direction = 1;
      co_await Seconds(static_cast<float>(delayDuration));
    }
    co_await NextFrame();
  }
}

}  // namespace brinko

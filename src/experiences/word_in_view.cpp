#include "experiences/word_in_view.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {
namespace {

/// The step of each frame: about a third of a second from full size to the smallest.
constexpr float kStep = 0.03f;
/// After everything else of the scene.
constexpr int kOverlayQueue = kTransparentQueue + 100;
/// The word grows back only once it clears the top by this much, so that it does not tremble.
constexpr float kSlack = 0.06f;

/// How far what is drawn reaches past the screen's top and sides, in the camera's viewport: above
/// 0 once it passes them. Absent when nothing is drawn.
std::optional<float> Overflow(Object& root, const Camera& camera) {
  std::optional<float> overflow;
  for (const Ref<Renderer>& drawn : root.GetAllInChildren<Renderer>()) {
    if (!drawn->IsEnabled()) continue;
    const Bounds bounds = drawn->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                       corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z);
      const Vec3 seen = camera.WorldToViewport(point);
      if (seen.z <= 0) continue;
      const float past = std::max({seen.y - WordInView::kTop, WordInView::kSide - seen.x,
                                   seen.x - (1 - WordInView::kSide)});
      overflow = std::max(overflow.value_or(past), past);
    }
  }
  return overflow;
}

}  // namespace

void WordInView::Rest(Vec3 position, float scale) {
  restPosition = position;
  restScale = scale;
  Apply();
}

void WordInView::LateUpdate() {
  // Its letters come one by one.
  DrawOnTop();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<float> overflow = Overflow(*object, *camera);
  if (!overflow) return;
  const float before = fit;
  if (*overflow > 0) fit = std::max(kSmallest, fit - kStep);
  if (*overflow < -kSlack) fit = std::min(1.0f, fit + kStep);
  if (fit != before) Apply();
}

void WordInView::Apply() {
  object->SetLocalPosition({restPosition.x * fit, restPosition.y * fit, restPosition.z});
  object->SetLocalScale(restScale * fit);
}

void WordInView::DrawOnTop() {
  // A tall character, or one that the word stands behind, must not hide it.
  for (const Ref<Renderer>& drawn : object->GetAllInChildren<Renderer>(Search::All)) {
    for (const Asset<Material>& material : drawn->GetMaterials()) {
      if (!material->depthTest) continue;
      material->depthTest = false;
      material->renderQueue = kOverlayQueue;
    }
  }
}

}  // namespace brinko

#include "experiences/word_in_view.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace brinko {
namespace {

/// The step of each frame: about a third of a second from full size to the smallest.
constexpr float kStep = 0.03f;
/// The word grows back only once it clears the top by this much, so that it does not tremble.
constexpr float kSlack = 0.06f;

/// The highest point of what is drawn, in the camera's viewport; absent when nothing is drawn.
std::optional<float> TopInView(Object& root, const Camera& camera) {
  std::optional<float> top;
  for (const Ref<Renderer>& drawn : root.GetAllInChildren<Renderer>()) {
    if (!drawn->IsEnabled()) continue;
    const Bounds bounds = drawn->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                       corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z);
      const Vec3 seen = camera.WorldToViewport(point);
      if (seen.z <= 0) continue;
      top = std::max(top.value_or(seen.y), seen.y);
    }
  }
  return top;
}

}  // namespace

void WordInView::Rest(Vec3 position, float scale) {
  restPosition = position;
  restScale = scale;
  Apply();
}

void WordInView::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<float> top = TopInView(*object, *camera);
  if (!top) return;
  const float before = fit;
  if (*top > kTop) fit = std::max(kSmallest, fit - kStep);
  if (*top < kTop - kSlack) fit = std::min(1.0f, fit + kStep);
  if (fit != before) Apply();
}

void WordInView::Apply() {
  object->SetLocalPosition({restPosition.x * fit, restPosition.y * fit, restPosition.z});
  object->SetLocalScale(restScale * fit);
}

}  // namespace brinko

/*
 * Runs timed steps and places markers of a canvas over points of the world. A level advances only
 * the sequence it holds a pointer to, so that sequence must outlive its playing. World points pass
 * through the camera's viewport to canvas units before they are clamped.
 */
#include "games/social/courtesy/sequence.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace brinko::courtesy {

void ESequence::Update(float dt) {
  t += dt;
  // A callback may add steps, so the count is read again each time.
  while (i < static_cast<int>(steps.size()) && t >= steps[i].t) {
    // Copied, because a step added by the callback can move the vector's storage and destroy the
    // function while it runs.
    const Callback cb = steps[i].cb;
    if (cb) cb();
    i = i + 1;
  }
}

void CLevel::PlaySequence(ESequence& se) {
  seq = &se;
  se.Play();
}

std::vector<Vec3> CLevel::toV3(const std::vector<Ref<Object>>& p) {
  std::vector<Vec3> positions;
  positions.reserve(p.size());
  for (const Ref<Object>& o : p)
    positions.push_back(o->Position());
  return positions;
}

Vec2 CLevel::w2canvas(Vec3 p) const {
  const Vec3 v = cam->WorldToViewport(p);
  const Vec2 size = canvas->object->Rect().SizeDelta();
  // With a canvas 200 wide, a viewport x of 0.75 gives 150 - 100 = 50, right of the centre.
  return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

void CLevel::PlaceOver(Object& marker, Vec3 p) const {
  PlaceAt(marker, w2canvas(p));
}

void CLevel::PlaceAt(Object& marker, Vec2 at) const {
  constexpr float kMargin = 4;
  const Vec2 half = canvas->object->Rect().SizeDelta() * 0.5f;
  const Rect own = marker.Rect().LocalRect();
  const Vec2 low = -half - own.min + kMargin;
  const Vec2 high = half - own.Max() - kMargin;
  for (int axis = 0; axis < 2; ++axis) {
    // One wider than the canvas is centred on it, rather than pushed past one side.
    at[axis] = low[axis] <= high[axis] ? std::clamp(at[axis], low[axis], high[axis])
                                       : (low[axis] + high[axis]) / 2;
  }
  marker.Rect().SetAnchoredPosition(at);
}

void CLevel::Update() {
  if (seq) seq->Update(Time::Delta());
}

}  // namespace brinko::courtesy

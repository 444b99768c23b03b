/*
 * Runs timed changes of position, rotation, scale and glow, and measures, fits and searches object
 * trees. The tasks share one frame loop, `OverTime`: each hands it a function that maps the share
 * of time passed to a state of the object. Those functions capture by reference, which holds
 * because the waiting task keeps its parameters and locals alive until the loop ends. The geometry
 * helpers work at once, in the call.
 */
#include "behaviours/scene_utils.h"

#include <optional>

#include "platform/base/strings.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace brinko::SceneUtils {
namespace {

using Renderers = std::vector<Ref<Renderer>>;

/// Unlike `Lerp`, it gives `to` to the last bit at 1.
Vec3 Between(Vec3 from, Vec3 to, float share) {
  // The clamp also stops an easing that overshoots from carrying a position past its end.
  return glm::mix(from, to, Clamp01(share));
}

Task Glow(Renderers renderers, Color color, float from, float to, float seconds) {
  co_await OverTime(seconds, [&](float share) {
    for (const Ref<Renderer>& renderer : renderers) {
      // The list was gathered before the wait, so a renderer may be gone by a later frame.
      if (!renderer) continue;
      for (const Asset<Material>& material : renderer->GetMaterials())
        material->emission = color * Lerp(from, to, share);
    }
  });
}

std::optional<Bounds> BoundsOfMeshes(Object& object, Search search) {
  std::optional<Bounds> all;
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(search)) {
    if (!renderer->mesh) continue;
    const Bounds bounds = renderer->WorldBounds();
    // The first box seeds the union, so that nothing but meshes can widen it. No box at all stays
    // distinct from a box of zero size.
    if (!all) all = bounds;
    all->Include(bounds);
  }
  return all;
}

}  // namespace

Task OverTime(float seconds, std::function<void(float)> show) {
  // The time is added after the wait, so it is the new frame's. With 1 second and frames of 0.4,
  // it shows 0, 0.4, 0.8 and then 1. A duration of 0 or less skips the loop, and with it the
  // division.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    show(elapsed / seconds);
    co_await NextFrame();
  }
  show(1);
}

Task MoveObject(Ref<Object> object, Vec3 target, float seconds) {
  const Vec3 start = object->Position();
  co_await OverTime(seconds,
                    [&](float share) { object->SetPosition(Between(start, target, share)); });
}

Task MoveObject(Ref<Object> object, Ref<Object> from, Ref<Object> target, float seconds) {
  co_await OverTime(seconds, [&](float share) {
    // Both ends are read anew each frame, so the path follows them.
    object->SetPosition(Between(from->Position(), target->Position(), share));
  });
}

Task MoveObjectLocal(Ref<Object> object, Vec3 target, float seconds) {
  const Vec3 start = object->LocalPosition();
  co_await OverTime(seconds,
                    [&](float share) { object->SetLocalPosition(Between(start, target, share)); });
}

Task MoveObjectQuadratic(Ref<Object> object, Vec3 control, Vec3 target, float seconds) {
  const Vec3 start = object->Position();
  co_await OverTime(seconds, [&](float share) {
    // A quadratic Bézier curve: halfway, the position is a quarter start, half control and a
    // quarter target. It bends towards the control point without having to pass through it.
    object->SetPosition(
        Between(Between(start, control, share), Between(control, target, share), share));
  });
}

Task MoveObjectLog(Ref<Object> object, Ref<Object> target, float seconds) {
  co_await OverTime(seconds, [&](float share) {
    // The pull is 0 at half time, about 0.38 at three quarters and 1 at the end; the clamp in
    // `Between` takes care of anything lower. It applies to the distance still left, since the
    // object's current position is the starting point each frame.
    const float pull = InverseLerp(std::exp(1.0f), std::exp(2.0f), std::exp(2 * share));
    object->SetPosition(Between(object->Position(), target->Position(), pull));
  });
}

Task RotateObject(Ref<Object> object, Quat target, float seconds) {
  const Quat start = object->Rotation();
  co_await OverTime(seconds,
                    [&](float share) { object->SetRotation(Slerp(start, target, share)); });
}

Task ScaleUpDownObject(Ref<Object> object, float factor, float seconds) {
  const Vec3 start = object->LocalScale();
  co_await OverTime(seconds, [&](float share) {
    // The parabola is 0 at both ends and 1 in the middle. With a factor of 1.5, a quarter of the
    // way gives 0.75 and so 1.375 times the size.
    object->SetLocalScale(Between(start, start * factor, 4 * share * (1 - share)));
  });
}

Task TransformObjectLocal(Ref<Object> object, Vec3 position, Quat rotation, float seconds,
                          Easing easing) {
  const Vec3 startPosition = object->LocalPosition();
  const Quat startRotation = object->LocalRotation();
  co_await OverTime(seconds, [&](float share) {
    // The last step bypasses the easing, so a curve that does not end at exactly 1 still lands on
    // the target.
    const float eased = share < 1 ? easing(share) : 1;
    object->SetLocalPosition(Between(startPosition, position, eased));
    object->SetLocalRotation(Slerp(startRotation, rotation, eased));
  });
}

Task EmissiveTo(Ref<Object> object, Color color, float seconds) {
  co_await Glow(object->GetAllInChildren<Renderer>(), color, 0, 1, seconds);
}

Task EmissiveHighlight(Ref<Object> object, Color color, float holdSeconds, float blendSeconds) {
  // Gathered once, so the renderers that light up are the ones that fade again.
  const Renderers renderers = object->GetAllInChildren<Renderer>();
  co_await Glow(renderers, color, 0, 1, blendSeconds);
  co_await Seconds(holdSeconds);
  co_await Glow(renderers, color, 1, 0, blendSeconds);
}

Rect ComputeScreenRect(const Object& element) {
  const std::array<Vec3, 4> corners = element.Rect().WorldCorners();
  // Growing a box from the first corner gives the upright rectangle around an element that is
  // rotated, too.
  Bounds bounds{corners[0], corners[0]};
  for (const Vec3& corner : corners)
    bounds.Include(corner);
  return {Vec2(bounds.min), Vec2(bounds.Size())};
}

Bounds ComputeBounds(Object& object) {
  return BoundsOfMeshes(object, Search::Active)
      .value_or(Bounds{object.Position(), object.Position()});
}

void FixObjectIntoSphere(Object& object, float radius) {
  // Moved first, so that the bounds are measured where the object will stay.
  object.SetLocalPosition(Vec3(0));
  const std::optional<Bounds> bounds = BoundsOfMeshes(object, Search::All);
  // Without any extent the factor would divide by zero; the object then keeps its scale.
  if (!bounds || bounds->Size() == Vec3(0)) return;
  // Half the box's diagonal reaches its corners: a cube of side 2 has 1.73, so radius 1 scales it
  // by 0.58.
  const float factor = radius / glm::length(bounds->Size() / 2.0f);
  object.SetLocalScale(object.LocalScale() * factor);
  // Scaling shrinks the centre's distance from the pivot as well. A centre 3 to the right with a
  // factor of 0.5 ends 1.5 to the right, so the object moves 1.5 left.
  object.Translate((object.Position() - bounds->Center()) * factor, Space::World);
}

void AlignAxis(Object& object, Vec3 localAxis, Vec3 direction) {
  // The 0 as fourth component leaves the object's position out of the direction.
  const Vec3 worldAxis = object.WorldMatrix() * Vec4(localAxis, 0);
  object.SetRotation(FromToRotation(worldAxis, direction) * object.Rotation());
}

Ref<Object> GetObject(Object& root, std::string_view name) {
  const std::vector<Object*> tree = root.Subtree();
  const auto found = std::ranges::find(tree, name, &Object::name);
  return found == tree.end() ? nullptr : *found;
}

Asset<Material> FindMaterial(Object& root, std::string_view name) {
  for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
    for (int index = 0; index < renderer->MaterialCount(); ++index) {
      // The name is tested on the shared material, and the renderer's own is requested just for
      // the match.
      if (Contains(renderer->SharedMaterial(index)->name, name))
        return renderer->GetMaterial(index);
    }
  }
  return nullptr;
}

}  // namespace brinko::SceneUtils

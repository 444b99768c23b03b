#pragma once

#include <functional>
#include <string_view>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {
class Material;
}

/// Movements as tasks, which unlike tweens end with whoever runs them, and some geometry. Each task
/// shows its starting value in its first frame and lands exactly on its target.
namespace brinko::SceneUtils {

using Easing = float (*)(float);

inline float LinearMap(float x) {
  return x;
}
inline float SmoothMap(float x) {
  return glm::smoothstep(0.0f, 1.0f, x);
}

/// Calls `show` once a frame with the share of the time that has passed, and last with 1.
Task OverTime(float seconds, std::function<void(float)> show);

Task MoveObject(Ref<Object> object, Vec3 target, float seconds);
/// Both ends may move meanwhile.
Task MoveObject(Ref<Object> object, Ref<Object> from, Ref<Object> target, float seconds);
Task MoveObjectLocal(Ref<Object> object, Vec3 target, float seconds);
Task MoveObjectQuadratic(Ref<Object> object, Vec3 control, Vec3 target, float seconds);
/// Rests for the first half of the time, then closes in ever faster.
Task MoveObjectLog(Ref<Object> object, Ref<Object> target, float seconds);
Task RotateObject(Ref<Object> object, Quat target, float seconds);
/// Up to `factor` times its size, and back.
Task ScaleUpDownObject(Ref<Object> object, float factor, float seconds);
Task TransformObjectLocal(Ref<Object> object, Vec3 position, Quat rotation, float seconds,
                          Easing easing);

/// Lights up every renderer under the object, from black.
Task EmissiveTo(Ref<Object> object, Color color, float seconds);
Task EmissiveHighlight(Ref<Object> object, Color color, float holdSeconds, float blendSeconds);

/// In pixels, for an element of an overlay canvas.
Rect ComputeScreenRect(const Object& element);
/// Around the active meshes in and below the object; with none, its position.
Bounds ComputeBounds(Object& object);
/// Centres the object on its parent, and scales it until its renderers just fit that radius.
void FixObjectIntoSphere(Object& object, float radius);
/// Turns the object so that one of its own axes points in a direction of the world.
void AlignAxis(Object& object, Vec3 localAxis, Vec3 direction);

/// The object itself or its first descendant of that name, depth first.
Ref<Object> GetObject(Object& root, std::string_view name);
/// The first renderer's own material whose name contains the text, or absent.
Asset<Material> FindMaterial(Object& root, std::string_view name);

}  // namespace brinko::SceneUtils

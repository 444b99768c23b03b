#include "ar/coloring/drawing_target.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/tracking/image_target.h"

namespace brinko {
namespace {

/// A point of a model finds where the camera saw its printed drawing: through its place on the
/// sheet and the camera as it was at the capture.
constexpr char kSheetColours[] = R"(
uniform mat4 _UM;
uniform mat4 _ToSheet;
uniform sampler2D _Capture;
vec4 Surface(vec4 paint) {
  vec4 clip = _UM * (_ToSheet * vec4(localPosition, 1.0));
  vec2 seen = clip.xy / clip.w * 0.5 + 0.5;
  return vec4(paint.rgb * texture(_Capture, seen).rgb, paint.a);
})";

/// The side view of the model, laid on the sheet where it is printed.
Mat4 Flatten(const DrawingTarget::SideView& view) {
  const Vec2 scale = view.sheet.size / view.model.size;
  Mat4 flat(0);
  flat[0][0] = scale.x;
  flat[1][2] = scale.y;
  flat[3] = Vec4(view.sheet.min.x - view.model.min.x * scale.x, 0,
                 view.sheet.min.y - view.model.min.y * scale.y, 1);
  return flat;
}

}  // namespace

void DrawingTarget::SetObject(Ref<Object> model) {
  baseObj = model;
  targetRenderers.clear();
  restPoses.clear();
  if (!model) return;
  const Mat4 toModel = glm::inverse(model->WorldMatrix());
  for (const Ref<Renderer>& renderer : model->GetAllInChildren<Renderer>(Search::All)) {
    const Asset<Material> material = renderer->SharedMaterial();
    if (material && material->name.find(materialNameFilter) != std::string::npos) {
      targetRenderers.push_back(renderer);
      restPoses.push_back(toModel * renderer->object->WorldMatrix());
    }
  }
  model->SetActive(false);
}

void DrawingTarget::Start() {
  if (baseObj) SetObject(baseObj);
}

Camera* DrawingTarget::Eye() const {
  if (cam) return cam.Get();
  const Ref<Camera> main = Camera::Main();
  return main.Get();
}

void DrawingTarget::Update() {
  if (!baseObj) return;
  if (!objectEnabled) {
    ctime = 0;
    baseObj->SetActive(false);
    captured = false;
    grabbing.Stop();
    return;
  }
  ctime += Time::Delta();
  if (ctime <= kWaitBeforeCapture || captured) return;
  LogInfo("trying capture");
  if (!SheetInView()) return;
  LogInfo("Capture!!!!");
  captured = true;
  grabbing = Run(Grab());
}

bool DrawingTarget::SheetInView() {
  const Camera* eye = Eye();
  if (!eye) return false;
  // The target's z runs up the print.
  const Vec2 half = size * 0.5f;
  const std::array<Vec3, 4> local{Vec3{-half.x, 0, half.y}, Vec3{half.x, 0, half.y},
                                  Vec3{half.x, 0, -half.y}, Vec3{-half.x, 0, -half.y}};
  const Rect pixels = eye->PixelArea();
  bool inside = true;
  for (size_t corner = 0; corner < local.size(); ++corner) {
    const Vec3 seen = eye->WorldToScreen(object->ToWorld(local[corner]));
    corners[corner] = Vec2(seen);
    inside = inside && seen.z > 0 && seen.x > 0 && seen.x < pixels.size.x && seen.y > 0 &&
             seen.y < pixels.size.y;
  }
  return inside;
}

Task DrawingTarget::Grab() {
  // The picture is of the whole frame, drawn while the model is still hidden.
  co_await EndOfFrame();
  if (!objectEnabled || !baseObj) co_return;
  // The picture before is let go here: the model wears only the new one.
  picture = Frame::Grab();
  baseObj->SetActive(true);

  const Camera& eye = *Eye();
  const Vec2 pixels = eye.PixelArea().size;
  const Mat4 um = eye.Projection() * eye.WorldToView() * object->WorldMatrix();
  const Vec4 tltr(corners[0] / pixels, corners[1] / pixels);
  const Vec4 brbl(corners[2] / pixels, corners[3] / pixels);
  for (const Ref<Renderer>& renderer : targetRenderers) {
    if (!renderer) continue;
    const Asset<Material> material = renderer->GetMaterial();
    material->surface = kSheetColours;
    material->SetTexture("_Capture", picture);
    material->SetMatrix("_UM", um);
    material->SetVector("_TLTR", tltr);
    material->SetVector("_BRBL", brbl);
  }
  PlaceOnSheet();
  LogInfo("Capturedd!!!!");
}

void DrawingTarget::PlaceOnSheet() {
  // Each part takes the colours printed where it stood when the model was given, so a part that
  // moves, or a model that the sheet's loss caught in flight, keeps them.
  const Mat4 flat = Flatten(sideView);
  for (size_t index = 0; index < targetRenderers.size(); ++index) {
    if (const Ref<Renderer>& renderer = targetRenderers[index])
      renderer->GetMaterial()->SetMatrix("_ToSheet", flat * restPoses[index]);
  }
}

void DrawingTarget::OnDestroy() {
  LetGo();
}

void DrawingTarget::LetGo() {
  for (const Ref<Renderer>& renderer : targetRenderers) {
    if (renderer) renderer->GetMaterial()->SetTexture("_Capture", {});
  }
  picture = {};
}

void ARColoringMarkerBehaviour::Start() {
  const Ref<ImageTarget> target = object->GetInParents<ImageTarget>();
  if (target) target->Listen(*this, [this](bool found) { Changed(found); });
}

void ARColoringMarkerBehaviour::Changed(bool found) {
  if (found) {
    if (onDetected) onDetected(true);
    if (drawingTarget) drawingTarget->EnableObject();
    return;
  }
  if (drawingTarget) drawingTarget->DisableObject();
  if (onDetected) onDetected(false);
}

}  // namespace brinko

#include "ar/coloring/drawing_target.h"

#include "ar/coloring/sheet_colours.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/tracking/image_target.h"

namespace brinko {
namespace {

/// A point of a model takes the colour printed where its side view lies on the sheet.
constexpr char kSheetColours[] = R"(
uniform mat4 _ToSheet;
uniform vec4 _SheetArea;
uniform sampler2D _Capture;
vec4 Surface(vec4 paint) {
  vec4 onSheet = _ToSheet * vec4(localPosition, 1.0);
  vec2 seen = (onSheet.xz - _SheetArea.xy) / _SheetArea.zw;
  return vec4(paint.rgb * texture(_Capture, seen).rgb, paint.a);
})";

/// The sheet's picture, flattened, has this many texels across, and as many up as keep them
/// square on the paper.
constexpr int kSheetTexels = 128;

SheetGrid GridOf(const Rect& area) {
  return {kSheetTexels,
          std::max(1, RoundToInt(kSheetTexels * area.size.y / std::max(area.size.x, 1e-6f)))};
}

/// The drawing as the camera saw it, flattened: texel (x, y) lies at that fraction of `area`, on
/// the target's plane, which `toClip` takes to the camera's clip space.
Asset<Texture> Flatten(const Texture& screen, const Mat4& toClip, const Rect& area) {
  const SheetGrid grid = GridOf(area);
  auto flat = MakeAsset<Texture>(grid.width, grid.height);
  flat->name = "sheet as seen";
  const std::span<Pixel> texels = flat->EditPixels();
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const Vec2 onSheet =
          area.min + (Vec2(x, y) + 0.5f) / Vec2(grid.width, grid.height) * area.size;
      const Vec4 clip = toClip * Vec4(onSheet.x, 0, onSheet.y, 1);
      texels[grid.At(x, y)] = Pixel::From(screen.Sample(Vec2(clip) / clip.w * 0.5f + 0.5f));
    }
  }
  return flat;
}

/// The side view of the model, laid on the sheet where it is printed.
Mat4 SideViewOnSheet(const DrawingTarget::SideView& view) {
  const Vec2 scale = view.sheet.size / view.model.size;
  Mat4 flat(0);
  flat[0][0] = scale.x;
  flat[1][2] = scale.y;
  flat[3] = Vec4(view.sheet.min.x - view.model.min.x * scale.x, 0,
                 view.sheet.min.y - view.model.min.y * scale.y, 1);
  return flat;
}

/// Gives a part the look that takes the sheet's colours.
void Dress(Material& material, const Asset<Texture>& picture) {
  material.surface = kSheetColours;
  material.SetTexture("_Capture", picture);
}

bool TakesColours(const Renderer& renderer, std::string_view filter) {
  const Asset<Material> material = renderer.SharedMaterial();
  return material && material->name.find(filter) != std::string::npos;
}

}  // namespace

void DrawingTarget::DressAhead(Object& model, std::string_view filter) {
  const Asset<Texture> blank = MakeAsset<Texture>(1, 1, kWhite);
  for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>(Search::All)) {
    if (TakesColours(*renderer, filter)) Dress(*renderer->GetMaterial(), blank);
  }
}

void DrawingTarget::SetObject(Ref<Object> model) {
  baseObj = model;
  targetRenderers.clear();
  restPoses.clear();
  if (!model) return;
  const Mat4 toModel = glm::inverse(model->WorldMatrix());
  // Dressed as it shows once it wears the sheet, it is made ready, hidden, with the scene.
  const Asset<Texture> blank = MakeAsset<Texture>(1, 1, kWhite);
  for (const Ref<Renderer>& renderer : model->GetAllInChildren<Renderer>(Search::All)) {
    if (TakesColours(*renderer, materialNameFilter)) {
      targetRenderers.push_back(renderer);
      restPoses.push_back(toModel * renderer->object->WorldMatrix());
      Dress(*renderer->GetMaterial(), blank);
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
  const Camera& eye = *Eye();
  const Vec2 pixels = eye.PixelArea().size;
  const Mat4 um = eye.Projection() * eye.WorldToView() * object->WorldMatrix();
  // The picture before is let go here: the model wears only the new one.
  picture = Flatten(*Frame::Grab(), um, sideView.sheet);
  KeepChildsColours(picture->EditPixels(), GridOf(sideView.sheet));
  baseObj->SetActive(true);

  const Vec4 tltr(corners[0] / pixels, corners[1] / pixels);
  const Vec4 brbl(corners[2] / pixels, corners[3] / pixels);
  const Vec4 area(sideView.sheet.min, sideView.sheet.size);
  for (const Ref<Renderer>& renderer : targetRenderers) {
    if (!renderer) continue;
    const Asset<Material> material = renderer->GetMaterial();
    Dress(*material, picture);
    material->SetMatrix("_UM", um);
    material->SetVector("_SheetArea", area);
    material->SetVector("_TLTR", tltr);
    material->SetVector("_BRBL", brbl);
  }
  PlaceOnSheet();
  LogInfo("Capturedd!!!!");
}

void DrawingTarget::PlaceOnSheet() {
  // Each part takes the colours printed where it stood when the model was given, so a part that
  // moves, or a model that the sheet's loss caught in flight, keeps them.
  const Mat4 flat = SideViewOnSheet(sideView);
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

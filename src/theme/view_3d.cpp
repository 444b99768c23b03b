#include "theme/view_3d.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/queries.h"

namespace brinko::theme {
namespace {

constexpr float kStageSpacing = 200;
constexpr float kFieldOfView = 25;
constexpr float kLookDown = 10;

/// Hands out the lowest free spot, so that coordinates stay small enough to be precise.
class StageSpots final : public Service {
 public:
  Vec3 Take(Object& root) {
    auto spot = std::ranges::find_if(roots, [](const Ref<Object>& taken) { return !taken; });
    if (spot == roots.end()) spot = roots.emplace(spot);
    *spot = root;
    const int index = spot - roots.begin();
    return {kStageSpacing * (index % 8), -kStageSpacing * (index / 8), -1500};
  }

 private:
  std::vector<Ref<Object>> roots;
};

/// Hands a touch of the view on to the stage.
class StagePresses final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    pressed = object->Get<View3D>()->PressTargetAt(event.position);
    if (pressed) pressed->Send(&PressHandler::OnPress);
  }
  void OnPointerUp(const PointerEvent& event) override {
    const Ref<Object> released = std::exchange(pressed, nullptr);
    if (!released || !released->IsActive()) return;
    if (object->Get<View3D>()->PressTargetAt(event.position) == released)
      released->Send(&PressHandler::OnPressClick);
    if (glm::distance(event.position, event.pressPosition) < kTapWobble * Screen::PixelsPerUnit())
      released->Send(&PressHandler::OnPressTap);
    released->Send(&PressHandler::OnRelease);
  }

 private:
  Ref<Object> pressed;
};

/// The pictures of the views gone in this scene, which a view of the same size made later paints
/// into in place of a new one. A view that comes once a round, as the level overlay's companion
/// does, would otherwise have software GL give and clear its picture's memory, and that of its
/// depth, in the very frame that first shows it; the one drawn aside behind the loader leaves its
/// own to the first.
class SparePictures final : public Service {
 public:
  /// Enough for the views of a board's level, which go as the next is dealt, beside the overlay's
  /// companion; no more than the scene showed at once.
  static constexpr size_t kMostKept = 8;

  SparePictures() {
    [[maybe_unused]] static const bool connected = [] {
      Scenes::Loaded().Connect([](const std::string&) {
        if (SparePictures* spare = World::Find<SparePictures>()) spare->LetGoOfOtherScenes();
      });
      return true;
    }();
  }

  /// Of that size in pixels, if one is spare. One that is still shown elsewhere, as the last
  /// frame's list of what it drew may show it, or that was kept as a still, is not painted over.
  Asset<Texture> Take(glm::ivec2 pixels) {
    const auto found = std::ranges::find_if(spare, [&](const Spare& each) {
      return each.scene == Scenes::Current() && glm::ivec2(each.picture->Size()) == pixels &&
             each.picture.Shared().use_count() == 1;
    });
    if (found == spare.end()) return nullptr;
    Asset<Texture> picture = std::move(found->picture);
    spare.erase(found);
    // Painted whole by its new view, with nothing of what the last one kept.
    Frame::ForgetPicture(*picture);
    return picture;
  }

  /// The picture of a view that goes.
  void Give(Asset<Texture> picture) {
    LetGoOfOtherScenes();
    if (spare.size() >= kMostKept) spare.erase(spare.begin());
    spare.push_back({std::move(picture), Scenes::Current()});
  }

  void LetGoOfOtherScenes() {
    std::erase_if(spare, [](const Spare& each) { return each.scene != Scenes::Current(); });
  }

 private:
  struct Spare {
    Asset<Texture> picture;
    std::string scene;
  };
  std::vector<Spare> spare;
};

/// On a stage's root. A view made on an object that is deactivated before the view's first frame
/// never wakes, so never hears that it is disabled, and its stage, made at once, would stay active
/// without it: its camera would paint every frame what nothing shows. The stage follows the view.
class StageOfView final : public Component {
 public:
  Ref<View3D> view;

  void LateUpdate() override {
    if (!view || !view->IsLive()) object->SetActive(false);
  }
};

}  // namespace

Object& View3D::Stage() {
  MakeStage();
  return *set->stage;
}

Camera& View3D::GetCamera() {
  MakeStage();
  return *set->camera;
}

void View3D::MakeStage() {
  if (set->root) return;
  Object& root = Object::Create(object->name + " Set");
  root.SetPosition(World::Get<StageSpots>().Take(root));
  root.SetActive(object->IsActive());
  Camera& camera = root.AddChild("Camera").Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.farClip = kStageSpacing / 2;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = kClear;
  camera.object->SetLocalEuler({kLookDown, 0, 0});
  camera.object->Translate({0, 0, -5});
  *set = {root, root.AddChild("Stage"), camera};
  root.Add<StageOfView>().view = *this;
  FitTarget();
}

void View3D::ClearStage() {
  for (Object* thing : Stage().Children()) {
    thing->SetActive(false);
    thing->Destroy();
  }
}

void View3D::FrameStage(float share) {
  const std::optional<Bounds> bounds = DrawnBounds(Stage());
  if (bounds) FrameBounds(*bounds, share);
}

void View3D::FrameThing(float share) {
  // What stands on the stage: a flat sheet on the ground, a shadow, may spread past the thing and
  // is left out, unless nothing else is drawn.
  std::vector<Ref<Renderer>> drawn;
  std::optional<Bounds> bounds;
  for (const bool flatToo : {false, true}) {
    for (const Ref<Renderer>& renderer : Stage().GetAllInChildren<Renderer>()) {
      if (!renderer->IsEnabled() || renderer.As<ParticleSystem>()) continue;
      const Bounds part = renderer->WorldBounds();
      const bool flat = part.Size().y < 0.01f * std::max(part.Size().x, part.Size().z);
      if (flat && !flatToo) continue;
      drawn.push_back(renderer);
      if (!bounds) bounds = part;
      bounds->Include(part);
    }
    if (bounds) break;
  }
  if (!bounds) return;
  FrameBounds(*bounds, share);
  // The box takes its full height at its front, where a deep thing, such as an animal facing the
  // child, holds only its nose, and the camera looks down on its back: at the distance where none
  // of its points leaves the share of the view, it is as large as it may be.
  Camera& camera = *set->camera;
  const Vec2 slope = camera.ViewSizeAt(1) * (share / 2);
  const Vec3 right = camera.object->Right();
  const Vec3 up = camera.object->Up();
  const Vec3 forward = camera.object->Forward();
  float nearest = 0;
  const auto fit = [&](Vec3 point) {
    const Vec3 offset = point - bounds->Center();
    const float depth = glm::dot(offset, forward);
    nearest = std::max({nearest, std::abs(glm::dot(offset, right)) / slope.x - depth,
                        std::abs(glm::dot(offset, up)) / slope.y - depth});
  };
  for (const Ref<Renderer>& renderer : drawn) {
    const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>();
    if (mesh && mesh->mesh && !mesh->mesh->Data().vertices.empty()) {
      const Mat4& world = mesh->object->WorldMatrix();
      for (const Vec3& vertex : mesh->mesh->Data().vertices)
        fit(Vec3(world * Vec4(vertex, 1)));
      continue;
    }
    const Bounds part = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      fit({corner & 1 ? part.max.x : part.min.x, corner & 2 ? part.max.y : part.min.y,
           corner & 4 ? part.max.z : part.min.z});
    }
  }
  if (nearest <= 0) return;
  camera.object->SetPosition(bounds->Center() - forward * nearest);
  camera.nearClip = nearest / 10;
  camera.farClip = std::max(camera.farClip, nearest * 3);
}

void View3D::FrameBounds(const Bounds& bounds, float share) {
  FitTarget();
  Camera& camera = *set->camera;
  const Vec3 size = bounds.Size();
  const float height = std::max(size.y, size.x / camera.Aspect()) / share;
  const float distance = height / camera.ViewSizeAt(1).y + size.z / 2;
  camera.object->SetPosition(bounds.Center() - camera.object->Forward() * distance);
  camera.nearClip = distance / 10;
  camera.farClip = distance * 3;
}

void View3D::FitTarget() {
  // From the rectangle's own size: a pulse of its scale must not make a new texture every frame.
  const glm::ivec2 pixels =
      glm::clamp(object->Rect().Size() * Screen::PixelsPerUnit(), 8.0f, 2048.0f);
  Asset<Texture>& target = set->camera->target;
  if (target && glm::ivec2(target->Size()) == pixels) return;
  target = World::Get<SparePictures>().Take(pixels);
  if (!target) target = MakeRenderTexture(pixels.x, pixels.y);
  object->Get<Image>()->texture = still ? still : target;
}

Asset<Texture> View3D::Film() {
  MakeStage();
  FitTarget();
  Camera& camera = *set->camera;
  Asset<Texture> shown = std::exchange(camera.target, nullptr);
  camera.target = MakeRenderTexture(shown->Size().x, shown->Size().y);
  camera.Render();
  return std::exchange(camera.target, std::move(shown));
}

void View3D::ShowStill(Asset<Texture> picture) {
  MakeStage();
  still = std::move(picture);
  object->Get<Image>()->texture = still;
  set->camera->SetEnabled(false);
}

void View3D::ShowStage() {
  if (!still) return;
  still = nullptr;
  object->Get<Image>()->texture = GetCamera().target;
  set->camera->SetEnabled(Ui::IsDrawn(*object));
}

void View3D::PassPresses() {
  object->Get<Image>()->takesTouches = true;
  if (!object->Get<StagePresses>()) object->Add<StagePresses>();
}

Ref<Object> View3D::PressTargetAt(Vec2 screenPoint) {
  const Rect area = Ui::ScreenRect(*object);
  if (!area.Contains(screenPoint)) return {};
  const Camera& camera = GetCamera();
  const Ray ray = camera.ViewportRay((screenPoint - area.min) / area.size);
  const std::optional<RayHit> hit =
      Physics::Raycast(ray, camera.farClip, camera.cullingMask & kRaycastLayers);
  if (!hit || !hit->object->IsWithin(Stage())) return {};
  return hit->object;
}

void View3D::OnEnable() {
  MakeStage();
  set->root->SetActive(true);
}

void View3D::LateUpdate() {
  MakeStage();
  FitTarget();
  set->camera->SetEnabled(!still && (drawsUnseen || Ui::IsDrawn(*object)) &&
                          !(restsWhileHidden && Ui::IsHidden(*object)));
}

void View3D::OnDisable() {
  if (set->root) set->root->SetActive(false);
}

void View3D::LetGoOfPicture() {
  if (!set->camera || !set->camera->target) return;
  Asset<Texture> picture = std::move(set->camera->target);
  if (const Ref<Image> image = object->Get<Image>(); image && image->texture == picture)
    image->texture = nullptr;
  World::Get<SparePictures>().Give(std::move(picture));
}

void View3D::OnDestroy() {
  LetGoOfPicture();
  if (set->root) set->root->Destroy();
}

View3D& AddView3D(Object& parent, std::string name, const Place& place) {
  Object& view = AddBox(parent, std::move(name), place);
  Image& image = view.Add<Image>();
  image.takesTouches = false;
  image.texelsOnPixels = true;
  return view.Add<View3D>();
}

std::optional<Bounds> DrawnBounds(Object& object) {
  std::optional<Bounds> all;
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
    if (!renderer->IsEnabled() || renderer.As<ParticleSystem>()) continue;
    if (!all) all = renderer->WorldBounds();
    all->Include(renderer->WorldBounds());
  }
  return all;
}

}  // namespace brinko::theme

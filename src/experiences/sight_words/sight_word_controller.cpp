#include "experiences/sight_words/sight_word_controller.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "ar/target_scene.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/texts.h"
#include "experiences/sight_words/sight_word_bubble.h"
#include "platform/base/strings.h"
#include "platform/model/model.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/text/text_3d.h"
#include "platform/ui/queries.h"
#include "shell/scene_flow.h"
#include "theme/palette.h"

namespace brinko {
namespace {

// In world units.
constexpr float kLineLength = 20;
constexpr float kLineWidth = 0.5f;
constexpr float kDotSize = 2.5f;
constexpr float kBubbleUnit = 9;
/// After everything else of the scene: the line and the dot, then the bubble, then its word.
constexpr int kOverTheScene = kTransparentQueue + 100;

/// A label is read over its scene: where the one clear place for it comes close to the model it
/// names, as an end of it by a head, the model does not hide a part of it.
void DrawOverTheScene(Object& label) {
  for (const Ref<Renderer>& drawn : label.GetAllInChildren<Renderer>(Search::All)) {
    const int queue = kOverTheScene + (drawn->object->Get<Text3D>()            ? 2
                                       : drawn->object->Get<SightWordBubble>() ? 1
                                                                               : 0);
    for (const Asset<Material>& material : drawn->GetMaterials()) {
      if (!material->depthTest && material->renderQueue == queue) continue;
      material->depthTest = false;
      material->renderQueue = queue;
    }
  }
}

std::string RegionalId(const std::string& id) {
  if (!AppModes::IsMXTQ()) return id;
  return id == "purple" ? "purple_tq" : id == "pink" ? "pink_mx" : id;
}

}  // namespace

void SightWordController::AttachToModels() {
  Model::Built().Connect([](Object& root, const Model&) {
    for (Object* node : root.Subtree()) {
      if (!node->name.starts_with("SightWord ")) continue;
      const std::vector<std::string> words = Split(node->name, ' ');
      const auto has = [&](std::string_view flag) { return std::ranges::count(words, flag) > 0; };
      SightWordController& anchor = node->GetOrAdd<SightWordController>();
      anchor.wordId = words[1];
      anchor.switchOrientation = has("left");
      anchor.switchOrientationY = has("down");
      anchor.doubleLineLength = has("far");
    }
  });
}

void SightWordController::RemoveLabel() {
  if (label) label->Destroy();
}

void SightWordController::Update() {
  if (!ContentChoices::Instance().SWBoolChecker || SceneFlow::Instance().challengeInitiated) return;
  // The same models stand in menus, where nothing is labelled.
  if (!label && object->GetInParents<BrinkoTrackableEventHandler>()) BuildLabel();
  if (label && std::exchange(lastLang, Language::Current()) != Language::Current())
    bubble->UpdateMesh();
}

void SightWordController::BuildLabel() {
  label = object->AddChild("SightWordLabel");
  Object& dot = label->AddChild("SightWordDot");
  dot.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), Material::Unlit(theme::kPaper));
  dot.SetLocalScale(kDotSize);

  line = label->Add<LineRenderer>();
  line->useWorldSpace = false;
  line->SetWidth(kLineWidth);

  holder = label->AddChild("SightWordBubble");
  holder->SetLocalScale(kBubbleUnit);
  bubble = SightWordBubble::AddTo(*holder, RegionalId(wordId));
  PlaceBubble({switchOrientation ? -1 : 1, switchOrientationY ? -1 : 1});
  lastLang = Language::Current();
}

void SightWordController::PlaceBubble(Vec2 towards) {
  side = towards;
  const Vec3 end = Vec3(side, 0) * kLineLength * (doubleLineLength ? 2.0f : 1.0f);
  line->SetPosition(1, end);
  holder->SetLocalPosition(end - kForward);
}

namespace {

/// Where the labels placed so far in this frame lie on the screen, so that the next keeps clear.
struct PlacedBubbles final : Service {
  int64_t frame = -1;
  std::vector<Rect> rects;

  static std::vector<Rect>& Now() {
    PlacedBubbles& placed = World::Get<PlacedBubbles>();
    if (std::exchange(placed.frame, Time::Frame()) != Time::Frame()) placed.rects.clear();
    return placed.rects;
  }
};

/// Where the 3D word of the scene that holds the label is drawn on the screen, with a margin.
std::optional<Rect> WordOnScreen(Object& label, const Camera& camera, float margin) {
  const Ref<TargetScene> scene = label.GetInParents<TargetScene>();
  const Ref<Object> text = scene ? scene->object->Find("Text") : Ref<Object>();
  if (!text) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  for (const Ref<Renderer>& drawn : text->GetAllInChildren<Renderer>()) {
    if (!drawn->IsEnabled()) continue;
    const Bounds bounds = drawn->WorldBounds();
    for (const Vec3& corner : {bounds.min, bounds.max}) {
      const Vec3 point = camera.WorldToScreen(corner);
      if (point.z <= 0) continue;
      low = glm::min(low, Vec2(point));
      high = glm::max(high, Vec2(point));
    }
  }
  if (low.x > high.x) return std::nullopt;
  return Rect{low - margin, high - low + 2 * margin};
}

/// The box on the screen round the face of the character of the scene that holds the label, by
/// the vertices of its head's meshes: the box round their bounds reaches far past a round head.
std::optional<Rect> FaceOnScreen(Object& label, const Camera& camera) {
  const Ref<TargetScene> scene = label.GetInParents<TargetScene>();
  if (!scene) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  for (Object* node : scene->object->ChildSpan()) {
    const Ref<Object> face = node->name == "Character" ? node->FindDeep("skull") : Ref<Object>();
    if (!face) continue;
    for (const Ref<Renderer>& drawn : face->GetAllInChildren<Renderer>()) {
      const auto* mesh = dynamic_cast<const MeshRenderer*>(drawn.Get());
      if (!drawn->IsEnabled() || !mesh || !mesh->mesh) continue;
      const Mat4 toWorld = drawn->object->WorldMatrix();
      for (const Vec3& vertex : mesh->mesh->Data().vertices) {
        const Vec3 point = camera.WorldToScreen(Vec3(toWorld * Vec4(vertex, 1)));
        if (point.z <= 0) continue;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
      }
    }
  }
  if (low.x > high.x) return std::nullopt;
  return Rect{low, high - low};
}

/// Whether a bubble, round at its ends, reaches into the round face in that box.
bool OverTheFace(const Rect& bubble, const Rect& face) {
  if (!bubble.Overlaps(face)) return false;
  const Vec2 middle = face.Center();
  const Vec2 radii = glm::max(face.size / 2.0f, Vec2(1));
  const float round = bubble.size.y / 2;
  // Points round the bubble's edge and along its middle.
  for (int across = 0; across <= 8; ++across) {
    const float x = bubble.min.x + round + (bubble.size.x - 2 * round) * across / 8.0f;
    for (const float y : {bubble.min.y, bubble.Center().y, bubble.Max().y}) {
      const Vec2 offset = (Vec2(x, y) - middle) / radii;
      if (glm::dot(offset, offset) < 1) return true;
    }
  }
  for (const float x : {bubble.min.x, bubble.Max().x}) {
    const Vec2 offset = (Vec2(x, bubble.Center().y) - middle) / radii;
    if (glm::dot(offset, offset) < 1) return true;
  }
  return false;
}

}  // namespace

std::optional<Rect> SightWordController::BubbleOnScreen() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !bubble) return std::nullopt;
  const Vec2 size = SightWordBubble::SizeFor(Texts::GetTextSightWord(bubble->idWord));
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  for (const Vec2& at : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec3 point = camera->WorldToScreen(bubble->object->ToWorld(Vec3(at * size / 2.0f, 0)));
    if (point.z <= 0) return std::nullopt;
    low = glm::min(low, Vec2(point));
    high = glm::max(high, Vec2(point));
  }
  return Rect{low, high - low};
}

bool SightWordController::OverTheWord() const {
  const Ref<Camera> camera = Camera::Main();
  const std::optional<Rect> rect = BubbleOnScreen();
  if (!camera || !rect) return false;
  const std::optional<Rect> word =
      WordOnScreen(*object, *camera, camera->PixelArea().size.x * 0.01f);
  return word && word->Overlaps(*rect);
}

bool SightWordController::BubbleFits() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !bubble) return true;
  const std::optional<Rect> rect = BubbleOnScreen();
  if (!rect) return false;
  const Rect screen = camera->PixelArea();
  const float margin = screen.size.x * 0.01f;
  if (rect->min.x < screen.min.x + margin || rect->min.y < screen.min.y + margin ||
      rect->min.x + rect->size.x > screen.min.x + screen.size.x - margin ||
      rect->min.y + rect->size.y > screen.min.y + screen.size.y - margin)
    return false;
  // The buttons over the camera, on a grid across the bubble: a round button misses its corners.
  for (int across = 0; across <= 4; ++across) {
    for (int up = 0; up <= 2; ++up) {
      if (Ui::Raycast(rect->min + Vec2(across / 4.0f, up / 2.0f) * rect->size)) return false;
    }
  }
  if (std::ranges::any_of(PlacedBubbles::Now(),
                          [&](const Rect& other) { return other.Overlaps(*rect); }))
    return false;
  if (OverTheWord()) return false;
  // It names a part of the character, and leaves its face to be seen.
  if (face && OverTheFace(*rect, *face)) return false;
  // Not behind the model it names, where the model would hide the word.
  const Ray ray = camera->ScreenRay(rect->Center());
  const std::optional<RayHit> hit = Physics::Raycast(ray, 10'000);
  return !hit || hit->object == bubble->object ||
         hit->distance >= glm::distance(ray.origin, bubble->object->Position());
}

void SightWordController::KeepOnScreen() {
  const Vec2 own{switchOrientation ? -1 : 1, switchOrientationY ? -1 : 1};
  // Its own side first; then mirrored, straight above or below, and half way.
  const auto place = [&] {
    if (BubbleFits()) return true;
    for (const float y : {own.y, -own.y}) {
      for (const float x : {own.x, -own.x, 0.0f, own.x / 2, -own.x / 2}) {
        PlaceBubble({x, y});
        if (BubbleFits()) return true;
      }
    }
    return false;
  };
  // Then further out, nearest first, each way round from its own side.
  const auto further = [&] {
    for (const float reach : {1.5f, 2.0f, 2.5f}) {
      for (const float x : {own.x, 0.0f, -own.x}) {
        for (const float y : {own.y, 0.0f, -own.y}) {
          if (x == 0 && y == 0) continue;
          PlaceBubble(glm::normalize(Vec2(x, y)) * reach);
          if (BubbleFits()) return true;
        }
      }
    }
    return false;
  };
  // Where nothing is clear, it is hidden rather than over the word, another label or a button, or
  // behind the model.
  const bool shown = place() || further();
  label->SetActive(shown);
  if (!shown) {
    PlaceBubble(own);
    return;
  }
  if (const std::optional<Rect> rect = BubbleOnScreen()) PlacedBubbles::Now().push_back(*rect);
}

void SightWordController::LateUpdate() {
  const Ref<Camera> camera = label ? Camera::Main() : Ref<Camera>();
  if (!camera) return;
  label->SetRotation(camera->object->Rotation());
  label->SetLocalScale(1 / std::max(std::abs(object->WorldScale().x), 0.001f));
  face = FaceOnScreen(*object, *camera);
  KeepOnScreen();
  // Its text is made again in another language.
  DrawOverTheScene(*label);
}

}  // namespace brinko

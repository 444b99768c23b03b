/*
 * Finds the UI under a pixel and works out how much of an element can be seen. Pixels become lines
 * of sight through the root canvas's camera, or plain screen points without one, and are
 * intersected with the planes of elements. `RaycastAll` sorts canvases by drawing order, collects
 * hits in that order and reverses them, so the topmost comes first. `VisibleRect` narrows an
 * element's screen box by the screen and by masks, and `IsHidden` joins both, casting at the
 * middle of what is visible to look for an opaque image in front.
 */
#include "platform/ui/queries.h"

#include <tuple>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/internal/pointer_dispatch.h"
#include "platform/ui/internal/pointer_router.h"
#include "platform/ui/internal/ui_tree.h"
#include "platform/ui/mask.h"

namespace brinko::Ui {
namespace {

constexpr float kFaintestAlpha = 0.01f;

/// The line of sight through a pixel. An overlay's has no start: all depths are on it.
struct Sight {
  Ray ray;
  bool hasStart = false;
};

Sight SightThrough(const Canvas* root, Vec2 pixel) {
  const Ref<Camera> camera = root ? root->ViewCamera() : nullptr;
  return camera ? Sight{camera->ScreenRay(pixel), true} : Sight{{.origin = Vec3(pixel, 0)}};
}

/// Solves for the element's x and y alone, so its z scale may be anything.
std::optional<Vec2> PointOn(const Object& element, const Sight& sight) {
  const Mat4& matrix = element.WorldMatrix();
  const Vec3 right = matrix[0];
  const Vec3 up = matrix[1];
  const Vec3 direction = sight.ray.direction;
  const Vec3 normal = glm::cross(right, up);
  const float facing = glm::dot(normal, direction);
  // The plane is seen edge-on, or the element is scaled to nothing. Written as a negation so that
  // NaN ends here too.
  if (!(std::abs(facing) > 1e-5f * glm::length(normal))) return std::nullopt;

  const Vec3 offset = sight.ray.origin - Vec3(matrix[3]);
  // The distance along the ray is the negative of this quotient, so a positive one means the plane
  // lies behind the start.
  if (sight.hasStart && glm::dot(normal, offset) / facing > 0) return std::nullopt;
  // Cramer's rule for origin + t * direction = position + x * right + y * up. With right (2, 0,
  // 0), up (0, 2, 0), direction (0, 0, 1) and an offset of (10, 6) in x and y, `facing` is 4 and
  // the result is (20, 12) / 4 = (5, 3).
  return Vec2(glm::dot(glm::cross(offset, up), direction),
              glm::dot(glm::cross(right, offset), direction)) /
         facing;
}

/// Adds the hits in the order in which they are drawn.
void CollectHits(const UiNode& node, CanvasGroup::Effect effect, const Sight& sight,
                 std::vector<Ref<Object>>& hits) {
  // Drops the whole subtree, not just the canvas's own graphic.
  if (node.canvas && !node.canvas->takesTouches) return;
  const bool touchable = effect.blocksTouches && node.graphic && node.graphic->takesTouches;
  if (touchable || node.mask) {
    const Rect rect = node.object->Rect().LocalRect();
    const std::optional<Vec2> point = PointOn(*node.object, sight);
    const bool inside = point && rect.Contains(*point);
    // Outside a mask nothing below it can be hit either, so the children are not visited.
    if (node.mask && !inside) return;
    if (touchable && inside && node.graphic->Covers(rect, *point)) hits.emplace_back(node.object);
  }
  for (const UiNode& child : node.children) {
    // Canvases sorted apart are layers of their own in `RaycastAll`; walking into them here would
    // add their hits twice and at the wrong depth.
    if (!child.IsSortedApart()) CollectHits(child, child.EffectBelow(effect), sight, hits);
  }
}

bool CanBeTouchedAt(const Canvas& root, Vec2 pixel) {
  if (!root.takesTouches) return false;
  if (root.IsOverlay()) return true;
  const Ref<Camera> camera = root.ViewCamera();
  return camera && camera->IsLive() && !camera->target && camera->Sees(root.object->layer) &&
         camera->PixelArea().Contains(pixel);
}

/// Rises with the order of drawing.
std::tuple<float, int, float> Rank(const UiTree::CanvasEntry& entry) {
  // Compared from left to right: depth 0 with order 5 comes before depth 1 with order 0. Without a
  // camera the canvas comes after all finite depths. The distance is negated so that nearer
  // canvases come later.
  const int order = entry.node->canvas->sortingOrder;
  const Ref<Camera> camera = entry.root->canvas->ViewCamera();
  if (!camera) return {INFINITY, order, 0};
  return {camera->depth, order,
          -glm::distance(camera->object->Position(), entry.root->object->Position())};
}

Rect Intersection(const Rect& a, const Rect& b) {
  // Rectangles that do not meet give a negative size, which `VisibleRect` tests for: spans 0 to 10
  // and 15 to 20 give -5.
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::min(a.Max(), b.Max()) - min};
}

bool IsInView(const Canvas& root, const Object& element) {
  if (root.IsOverlay()) return true;
  const Ref<Camera> camera = root.ViewCamera();
  return camera && camera->IsLive() && !camera->target &&
         camera->WorldToViewport(element.Position()).z > 0;
}

}  // namespace

std::vector<Ref<Object>> RaycastAll(Vec2 pixel) {
  std::vector<UiTree::CanvasEntry> layers;
  for (const UiTree::CanvasEntry& entry : World::Get<UiTree>().Canvases()) {
    const bool isLayer = entry.node == entry.root || entry.node->IsSortedApart();
    if (isLayer && CanBeTouchedAt(*entry.root->canvas, pixel)) layers.push_back(entry);
  }
  // Stable, so canvases of equal rank stay in tree order.
  std::ranges::stable_sort(layers, {}, Rank);

  std::vector<Ref<Object>> hits;
  for (const auto& [node, root] : layers) {
    CollectHits(*node, CanvasGroup::EffectOn(*node->object), SightThrough(root->canvas, pixel),
                hits);
  }
  std::ranges::reverse(hits);
  return hits;
}

Ref<Object> Raycast(Vec2 pixel) {
  const std::vector<Ref<Object>> hits = RaycastAll(pixel);
  return hits.empty() ? nullptr : hits.front();
}

Ref<Object> PressTargetAt(Vec2 pixel) {
  return NearestHandler(Raycast(pixel), kPressEvents);
}

Ref<Object> DragTargetAt(Vec2 pixel) {
  return NearestHandler(Raycast(pixel), kDragEvents);
}

bool IsPointerOverUi() {
  // While there are touches, the router answers for the first one; otherwise a fresh raycast is
  // made at the pointer.
  if (Input::TouchCount() > 0) return IsFingerOverUi(Input::GetTouch(0).finger);
  return static_cast<bool>(Raycast(Input::PointerPosition()));
}

bool IsFingerOverUi(int finger) {
  return World::Get<PointerRouter>().IsOverUi(finger);
}

std::optional<Vec2> ScreenToLocal(const Object& element, Vec2 pixel) {
  return PointOn(element, SightThrough(Canvas::RootOf(element).Get(), pixel));
}

std::optional<Vec3> ScreenToWorld(const Object& element, Vec2 pixel) {
  const std::optional<Vec2> point = ScreenToLocal(element, pixel);
  if (!point) return std::nullopt;
  return element.ToWorld(Vec3(*point, 0));
}

Vec2 WorldToScreen(const Object& element, Vec3 point) {
  const Ref<Canvas> root = Canvas::RootOf(element);
  const Ref<Camera> camera = root ? root->ViewCamera() : nullptr;
  // Without a camera, world units are taken as screen pixels, and z is dropped.
  return camera ? camera->WorldToScreen(point) : point;
}

bool ContainsPixel(const Object& element, Vec2 pixel) {
  const std::optional<Vec2> point = ScreenToLocal(element, pixel);
  return point && element.Rect().LocalRect().Contains(*point);
}

// The upright box around the four corners; for a turned element it is larger than the element
// itself.
Rect ScreenRect(const Object& element) {
  Vec2 min(INFINITY);
  Vec2 max(-INFINITY);
  for (const Vec3& corner : element.Rect().WorldCorners()) {
    const Vec2 pixel = WorldToScreen(element, corner);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return {min, max - min};
}

std::optional<Rect> VisibleRect(const Object& element) {
  if (!element.IsActive() || !element.HasRect()) return std::nullopt;
  const Ref<Canvas> root = Canvas::RootOf(element);
  if (!root || !IsInView(*root, element)) return std::nullopt;
  if (CanvasGroup::EffectOn(element).alpha < kFaintestAlpha) return std::nullopt;

  Rect visible = Intersection(ScreenRect(element), {Vec2(0), Screen::Size()});
  // Cleared on passing a canvas that overrides sorting, as masks further up do not clip it. The
  // mask is looked at before the canvas, so one on that same object still counts. The walk goes on
  // to the top even then, because a disabled canvas anywhere above means nothing is drawn.
  bool masked = true;
  for (const Object* each = &element; each; each = each->Parent().Get()) {
    const auto* mask = each->As<Mask>();
    if (masked && mask && mask->IsLive() && each->HasRect()) {
      visible = Intersection(visible, ScreenRect(*each));
    }
    if (const auto* canvas = each->As<Canvas>()) {
      if (!canvas->IsLive()) return std::nullopt;
      if (canvas->overrideSorting) masked = false;
    }
  }
  if (visible.size.x <= 0 || visible.size.y <= 0) return std::nullopt;
  return visible;
}

bool IsDrawn(const Object& element) {
  const auto* graphic = element.As<Graphic>();
  if (!graphic || !graphic->IsLive()) return false;
  // The two alphas multiply: 0.1 * 0.05 = 0.005 is too faint. The alpha of canvas groups is tested
  // apart, in `VisibleRect`.
  return graphic->color.a * graphic->tint.a >= kFaintestAlpha && VisibleRect(element);
}

namespace {

bool Within(const Object& outer, const Object& inner) {
  for (const Object* each = &inner; each; each = each->Parent().Get()) {
    if (each == &outer) return true;
  }
  return false;
}

/// A plain, upright, wholly opaque rectangle, with corners rounded by at most `radius` pixels.
struct Opaque {
  Rect area;
  float radius = 0;

  /// It is convex: it holds a rectangle whose four corners it holds.
  bool Holds(const Rect& rect) const {
    const Vec2 inner = area.min + radius;
    const Vec2 innerMax = area.Max() - radius;
    for (const Vec2& corner :
         {rect.min, rect.Max(), Vec2(rect.min.x, rect.Max().y), Vec2(rect.Max().x, rect.min.y)}) {
      if (glm::any(glm::lessThan(corner, area.min)) ||
          glm::any(glm::greaterThan(corner, area.Max())))
        return false;
      // How far the corner reaches into the rounding zone. In an area from 0 to 100 with radius
      // 10, (4, 4) is (6, 6) out, a length of 8.5, and is held; (2, 2) is (8, 8) out, 11.3, and is
      // not.
      const Vec2 out = glm::max(glm::max(inner - corner, corner - innerMax), Vec2(0));
      if (glm::length(out) > radius) return false;
    }
    return true;
  }
};

// Gives nothing unless the image is plain and fully opaque: sprites, textures, effects, borders,
// softness and partial fills all rule it out, so doubtful cases count as not covering.
std::optional<Opaque> OpaqueOf(const Object& object) {
  const auto* image = object.As<Image>();
  if (!image || !image->IsLive() || image->sprite || image->texture || image->preserveAspect ||
      image->effect || image->additive || image->mode != PaintMode::Normal ||
      image->borderWidth > 0 || image->softness > 0 || image->fillAmount < 1)
    return std::nullopt;
  if (image->color.a * image->tint.a * image->controlTint.a < 1 ||
      CanvasGroup::EffectOn(object).alpha < 1)
    return std::nullopt;
  const auto corners = object.Rect().WorldCorners();
  const Vec2 first = WorldToScreen(object, corners[0]);
  const Vec2 second = WorldToScreen(object, corners[1]);
  const Vec2 third = WorldToScreen(object, corners[2]);
  // Turned, its box holds more than it paints.
  constexpr float kUpright = 0.01f;
  // One edge must be vertical and the next horizontal, or the reverse, so quarter turns pass as
  // well.
  const bool upright =
      (std::abs(first.x - second.x) < kUpright && std::abs(second.y - third.y) < kUpright) ||
      (std::abs(first.y - second.y) < kUpright && std::abs(second.x - third.x) < kUpright);
  const std::optional<Rect> visible = VisibleRect(object);
  if (!upright || !visible) return std::nullopt;
  const CornerRadii& radii = image->radii;
  // The largest of the four radii, scaled to pixels, stands for all corners, which can only
  // understate what is covered. For an image 200 units wide shown at 100 pixels, 10 becomes 5.
  const float radius =
      std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft}) *
      ScreenRect(object).size.x / std::max(object.Rect().Size().x, 1e-6f);
  // Limited to half of each side, so that the inner rectangle in `Holds` does not turn inside out.
  return Opaque{*visible, std::min({radius, visible->size.x / 2, visible->size.y / 2})};
}

}  // namespace

bool IsHidden(const Object& element) {
  // An element that is not visible at all counts as not hidden; this asks only whether something
  // covers it.
  const std::optional<Rect> shown = VisibleRect(element);
  if (!shown) return false;
  // One cast is enough to find candidates: what covers the whole shown area also covers its
  // centre. Hits come from front to back, so those before the element lie over it.
  for (const Ref<Object>& hit : RaycastAll(shown->Center())) {
    // Come down to it, or to what holds it: nothing above it covers it there.
    if (Within(*hit, element) || Within(element, *hit)) return false;
    // The hit may be a small graphic on an opaque panel, so its ancestors are tried too, up to the
    // first that also holds the element.
    for (const Object* each = hit.Get(); each && !Within(*each, element);
         each = each->Parent().Get()) {
      const std::optional<Opaque> cover = OpaqueOf(*each);
      if (cover && cover->Holds(*shown)) return true;
      // What lies above its canvas may be drawn beneath the element.
      if (each->As<Canvas>()) break;
    }
  }
  return false;
}

}  // namespace brinko::Ui

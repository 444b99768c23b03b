#include "experiences/word_in_view.h"

#include <algorithm>
#include <limits>

#include "experiences/sight_words/sight_word_controller.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/queries.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

/// The step of each frame: about a third of a second from full size to the smallest.
constexpr float kStep = 0.03f;
/// After everything else of the scene.
constexpr int kOverlayQueue = kTransparentQueue + 100;
/// The word grows back only once it clears the top by this much, so that it does not tremble.
constexpr float kSlack = 0.06f;
/// The sizes and heights tried, from full down to the smallest.
constexpr float kTrial = 0.05f;

/// The sizes or heights tried, in order; counted, so that each is the round share it stands for.
const std::vector<float>& Trials() {
  static const std::vector<float> shares = [] {
    std::vector<float> all;
    for (int step = 0; 1 - step * kTrial >= WordInView::kSmallest - 0.001f; ++step)
      all.push_back(1 - step * kTrial);
    return all;
  }();
  return shares;
}
/// The shares of the face's height, at its top and at its foot, that the word may cover: ears and
/// horns above, the chin below. Where it can, the word leaves clear the rest of its character too:
/// a cloud's or a ghost's face is only the middle of it.
constexpr float kCoverableTop = 0.25f;
constexpr float kCoverableFoot = 0.1f;
/// A part lower than this share of its width lies flat.
constexpr float kFlat = 0.2f;
/// Smaller than this, a word kept clear of its whole character is too small to read, and it had
/// better cover a little of it.
constexpr float kLegible = 0.5f;
/// The word goes back above the character only with this much size to spare.
constexpr float kBackAbove = 0.1f;
/// The node of the character beside the word's own, and the node of its head there, which the
/// word must leave clear; without a head, the whole character.
constexpr char kCharacter[] = "Character";
constexpr char kFace[] = "skull";

std::array<Vec3, 8> Corners(const Bounds& bounds) {
  std::array<Vec3, 8> corners;
  for (int corner = 0; corner < 8; ++corner) {
    corners[corner] = {corner & 1 ? bounds.max.x : bounds.min.x,
                       corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
  }
  return corners;
}

/// The boxes of the word, its initial and its syllable, each in the node's own units. Boxes apart
/// leave the room between them free for the controls.
std::vector<Bounds> PartsOf(Object& node) {
  std::vector<Bounds> parts;
  for (Object* part : node.ChildSpan()) {
    bool any = false;
    for (const Ref<Renderer>& drawn : part->GetAllInChildren<Renderer>()) {
      if (!drawn->IsEnabled()) continue;
      for (const Vec3& corner : Corners(drawn->WorldBounds())) {
        const Vec3 local = node.ToLocal(corner);
        if (!any) parts.push_back({local, local});
        parts.back().Include(local);
        any = true;
      }
    }
  }
  return parts;
}

/// How far what is drawn reaches past the screen's top and sides, or into the controls, in the
/// camera's viewport: above 0 once it passes them. Absent when nothing is drawn.
std::optional<float> Overflow(Object& node, const Camera& camera,
                              const std::vector<WordInView::Span>& controls) {
  WordInView::Span all;
  float past = -std::numeric_limits<float>::infinity();
  for (Object* part : node.ChildSpan()) {
    WordInView::Span seen;
    for (const Ref<Renderer>& drawn : part->GetAllInChildren<Renderer>()) {
      if (!drawn->IsEnabled()) continue;
      for (const Vec3& corner : Corners(drawn->WorldBounds()))
        seen.Include(camera.WorldToViewport(corner));
    }
    if (seen.IsEmpty()) continue;
    for (const WordInView::Span& control : controls)
      past = std::max(past, seen.Depth(control));
    all.Include({seen.left, seen.bottom, 1});
    all.Include({seen.right, seen.top, 1});
  }
  if (all.IsEmpty()) return std::nullopt;
  return std::max({past, all.top - WordInView::kTop, WordInView::kSide - all.left,
                   all.right - (1 - WordInView::kSide)});
}

/// What `Camera::WorldToViewport` gives, with the camera's matrices taken once.
Vec3 ToViewport(const Mat4& toView, const Mat4& projection, Vec3 point) {
  const Vec4 inView = toView * Vec4(point, 1);
  const Vec4 clip = projection * inView;
  const Vec2 flat = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {flat * 0.5f + 0.5f, -inView.z};
}

/// Whether a mesh is drawn much lower, along the target's up, than it is wide: its own box, turned
/// as it is drawn, not the box round that in the world.
bool LiesFlat(const Renderer& drawn, const Object& target) {
  const auto* mesh = dynamic_cast<const MeshRenderer*>(&drawn);
  if (!mesh || !mesh->mesh) return false;
  const Mat4 toWorld = drawn.object->WorldMatrix();
  const Vec3 axes[] = {target.Right(), target.Up(), target.Forward()};
  std::array<float, 3> extents{};
  for (size_t axis = 0; axis < 3; ++axis) {
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (const Vec3& corner : Corners(mesh->mesh->GetBounds())) {
      const float along = glm::dot(Vec3(toWorld * Vec4(corner, 1)), axes[axis]);
      low = std::min(low, along);
      high = std::max(high, along);
    }
    extents[axis] = high - low;
  }
  return extents[1] < kFlat * std::max(extents[0], extents[2]);
}

float Toward(float from, float to) {
  return to < from ? std::max(to, from - kStep) : std::min(to, from + kStep);
}

}  // namespace

void WordInView::Span::Include(Vec3 seen) {
  if (seen.z <= 0) return;
  left = std::min(left, seen.x);
  right = std::max(right, seen.x);
  bottom = std::min(bottom, seen.y);
  top = std::max(top, seen.y);
}

float WordInView::Span::Depth(const Span& other) const {
  return -std::max(std::max(left - other.right, other.left - right),
                   std::max(bottom - other.top, other.bottom - top));
}

std::vector<WordInView::Span> WordInView::ControlsSeen(const Camera& camera) {
  std::vector<Span> seen;
  const Ref<CameraView> view = MainSceneLink::Instance().view;
  if (!view) return seen;
  for (const Ref<Object>& group : view->controls) {
    if (!group) continue;
    for (const Ref<Graphic>& graphic : group->GetAllInChildren<Graphic>()) {
      if (!Ui::IsDrawn(*graphic->object)) continue;
      const Rect pixels = *Ui::VisibleRect(*graphic->object);
      const Vec3 low = camera.ScreenToViewport(Vec3(pixels.min, 0));
      const Vec3 high = camera.ScreenToViewport(Vec3(pixels.Max(), 0));
      seen.push_back({.left = low.x - kAroundControls,
                      .right = high.x + kAroundControls,
                      .bottom = low.y - kAroundControls,
                      .top = high.y + kAroundControls});
    }
  }
  return seen;
}

void WordInView::Rest(Vec3 position, float scale, std::optional<Vec3> inFrontAt, Vec3 up) {
  restPosition = position;
  restScale = scale;
  frontPosition = inFrontAt;
  upAxis = up;
  Apply();
}

Vec3 WordInView::PlaceAt(Vec3 position, float size, float lowered) const {
  const float rise = glm::dot(position, upAxis);
  const Vec3 across = position - upAxis * rise;
  // The word shrinks towards its middle: its start comes in along x.
  return Vec3(across.x * size, across.y, across.z) + upAxis * (rise * lowered);
}

void WordInView::LateUpdate() {
  // Its letters come one by one.
  DrawOnTop();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  std::vector<Span> controls = ControlsSeen(*camera);
  if (!frontPosition) {
    const std::optional<float> overflow = Overflow(*object, *camera, controls);
    if (!overflow) return;
    if (*overflow > 0) fit = std::max(kSmallest, fit - kStep);
    if (*overflow < -kSlack) fit = std::min(1.0f, fit + kStep);
    height = fit;
    return Apply();
  }

  // The letters' boxes in the node's own units, to see them at other places and sizes.
  const std::vector<Bounds> parts = PartsOf(*object);
  if (parts.empty()) return;
  Bounds letters = parts.front();
  for (const Bounds& part : parts)
    letters.Include(part);

  const Mat4 worldToView = camera->WorldToView();
  const Ref<Object> parent = object->Parent();
  Sight sight{.toView = parent ? worldToView * parent->WorldMatrix() : worldToView,
              .projection = camera->Projection(),
              .letters = Corners(letters),
              .face = FaceSeen(worldToView, camera->Projection(), false),
              .figure = FaceSeen(worldToView, camera->Projection(), true),
              .controls = std::move(controls)};
  // Turned as the node is, so that a place and a size are all that is left to apply.
  const Quat turn = object->LocalRotation();
  for (Vec3& corner : sight.letters)
    corner = turn * corner;
  if (!sight.controls.empty()) {
    for (const Bounds& part : parts) {
      std::array<Vec3, 8>& corners = sight.parts.emplace_back(Corners(part));
      for (Vec3& corner : corners)
        corner = turn * corner;
    }
  }
  const bool wasInFront = inFront;
  // Clear of the whole character and legible, above it or else in front of it, below it; a word
  // that would be too small above, or would have to cover the ears on its head, stands legible in
  // front. Only where neither is clear does it cover a part of the character: the top of its head
  // at most, or else only its face is left clear.
  const float backAbove = wasInFront ? kBackAbove : 0;
  std::optional<Place> above = Above(sight, Clear::Whole);
  std::optional<Place> front;
  if (!above || above->size < kLegible + backAbove) {
    front = Below(sight);
    if (!front) above = Above(sight, Clear::Figure);
  }
  if (front) {
    above.reset();
  } else {
    if (!above || above->size < kLegible) above = Above(sight, Clear::Face);
    if (above && wasInFront && above->size < kSmallest + kBackAbove) above.reset();
    if (!above) front = InFront(sight);
  }
  // With room nowhere, the word stays in sight above, over the face.
  if (!above && !front) above = Above(sight, Clear::Nothing).value_or(Place{kSmallest, kSmallest});
  inFront = !above;
  const Place wanted = above ? *above : *front;
  if (inFront != wasInFront) {
    fit = wanted.size;
    height = wanted.height;
    shift = wanted.shift;
  } else {
    fit = Toward(fit, wanted.size);
    height = Toward(height, wanted.height);
    shift = wanted.shift;
  }
  Apply();
}

std::optional<WordInView::Place> WordInView::Above(const Sight& sight, Clear clear) const {
  for (const float size : Trials()) {
    for (const float lowered : Trials()) {
      if (const std::optional<float> moved =
              FitsAt(sight, PlaceAt(restPosition, size, lowered), size, 0, clear))
        return Place{size, lowered, *moved};
    }
  }
  return std::nullopt;
}

std::optional<WordInView::Place> WordInView::Below(const Sight& sight) const {
  // The letters keep off the whole character while they stay legible, coming down the front of
  // the scene if need be: a syllable over its word would otherwise stand on a skirt or on paws.
  for (const float size : Trials()) {
    if (size < kLegible) break;
    for (const float lowered : Trials()) {
      if (const std::optional<float> moved =
              FitsAt(sight, PlaceAt(*frontPosition, size, lowered), size, kBottom, Clear::Under))
        return Place{size, lowered, *moved};
    }
  }
  return std::nullopt;
}

std::optional<WordInView::Place> WordInView::InFront(const Sight& sight) const {
  for (const float size : Trials()) {
    if (const std::optional<float> moved =
            FitsAt(sight, PlaceAt(*frontPosition, size, 1), size, kBottom, Clear::Face))
      return Place{size, 1, *moved};
  }
  return std::nullopt;
}

std::optional<float> WordInView::FitsAt(const Sight& sight, Vec3 position, float size, float bottom,
                                        Clear clear) const {
  // Only a word that is narrow enough for the screen, and runs past one side, is moved.
  Span seen;
  for (const Vec3& corner : sight.letters)
    seen.Include(ToViewport(sight.toView, sight.projection, position + corner * restScale * size));
  if (seen.IsEmpty() || seen.top > kTop || seen.bottom < bottom) return std::nullopt;
  const float past = seen.left < kSide        ? kSide - seen.left
                     : seen.right > 1 - kSide ? 1 - kSide - seen.right
                                              : 0.0f;
  if (past == 0 || seen.right - seen.left > 1 - 2 * kSide) {
    if (!Fits(sight, position, size, bottom, clear)) return std::nullopt;
    return 0.0f;
  }
  // How far the word's middle moves across the screen for a unit along the parent's x.
  const Vec3 middle =
      position + (sight.letters.front() + sight.letters.back()) * 0.5f * restScale * size;
  const float across = ToViewport(sight.toView, sight.projection, middle + Vec3(1, 0, 0)).x -
                       ToViewport(sight.toView, sight.projection, middle).x;
  if (std::abs(across) < 1e-4f) return std::nullopt;
  // A little past the side's margin, as the view narrows the word's far end.
  const float moved = past * (1 + kTrial) / across;
  if (!Fits(sight, position + Vec3(moved, 0, 0), size, bottom, clear)) return std::nullopt;
  return moved;
}

bool WordInView::Fits(const Sight& sight, Vec3 position, float size, float bottom,
                      Clear clear) const {
  Span seen;
  for (const Vec3& corner : sight.letters)
    seen.Include(ToViewport(sight.toView, sight.projection, position + corner * restScale * size));
  if (seen.IsEmpty()) return false;
  if (seen.top > kTop || seen.bottom < bottom || seen.left < kSide || seen.right > 1 - kSide)
    return false;
  for (const std::array<Vec3, 8>& part : sight.parts) {
    Span partSeen;
    for (const Vec3& corner : part) {
      partSeen.Include(
          ToViewport(sight.toView, sight.projection, position + corner * restScale * size));
    }
    for (const Span& control : sight.controls) {
      if (partSeen.Depth(control) > 0) return false;
    }
  }
  const Span& face = sight.face;
  if (clear == Clear::Nothing || face.IsEmpty()) return true;
  const float height = face.top - face.bottom;
  const auto beside = [&](const Span& part) {
    return seen.right <= part.left || seen.left >= part.right;
  };
  const bool clearOfFace = beside(face) || seen.bottom >= face.top - height * kCoverableTop ||
                           seen.top <= face.bottom + height * kCoverableFoot;
  if (clear == Clear::Face || !clearOfFace) return clearOfFace;
  // Only a head at the top of its character has ears or horns to cover. What rises over the face,
  // a cloud's top or a ghost's head, and a character without a head, such as things to count, are
  // not to be covered at all.
  const Span& figure = sight.figure;
  if (clear == Clear::Under) return beside(figure) || seen.top <= figure.bottom;
  const bool headOnTop =
      figure.top <= face.top &&
      (figure.bottom < face.bottom || figure.left < face.left || figure.right > face.right);
  const float coverable = headOnTop && clear == Clear::Figure ? height * kCoverableTop : 0;
  return beside(figure) || seen.bottom >= figure.top - coverable;
}

WordInView::Span WordInView::FaceSeen(const Mat4& worldToView, const Mat4& projection,
                                      bool whole) const {
  const Ref<Object> parent = object->Parent();
  if (!parent) return {};
  std::vector<Ref<Object>> faces;
  std::vector<Ref<Object>> characters;
  for (Object* node : parent->ChildSpan()) {
    if (node->name != kCharacter) continue;
    characters.emplace_back(*node);
    if (const Ref<Object> face = node->FindDeep(kFace)) faces.push_back(face);
  }
  // A character without a head is its own face, but for what lies flat under it, as a ball's
  // shadow on the ground, unless it is all flat, as a number's plate.
  const bool headless = faces.empty() && !whole;
  const auto seenOf = [&](bool flatToo) {
    Span seen;
    for (const Ref<Object>& node : faces.empty() || whole ? characters : faces) {
      for (const Ref<Renderer>& drawn : node->GetAllInChildren<Renderer>()) {
        if (!drawn->IsEnabled()) continue;
        // Notes or sparkles that rise from a character are not part of it, and come and go, nor
        // are the labels that name its parts, which keep off the word themselves.
        if (dynamic_cast<const ParticleSystem*>(drawn.Get())) continue;
        if (drawn->object->GetInParents<SightWordController>()) continue;
        // What lies flat under the whole, a plate or a board, does not rise over the face.
        if (!flatToo && LiesFlat(*drawn, *parent)) continue;
        for (const Vec3& corner : Corners(drawn->WorldBounds()))
          seen.Include(ToViewport(worldToView, projection, corner));
      }
    }
    return seen;
  };
  if (!whole && !headless) return seenOf(true);
  const Span seen = seenOf(false);
  return headless && seen.IsEmpty() ? seenOf(true) : seen;
}

void WordInView::Apply() {
  object->SetLocalPosition(PlaceAt(inFront ? *frontPosition : restPosition, fit, height) +
                           Vec3(shift, 0, 0));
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

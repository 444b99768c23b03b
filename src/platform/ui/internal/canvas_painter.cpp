#include "platform/ui/internal/canvas_painter.h"

#include "platform/render/render_queue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "platform/ui/internal/ui_tree.h"
#include "platform/ui/mask.h"
#include "platform/ui/selectable.h"

namespace brinko {
namespace {

/// How far outside its rectangle a text or a shadow may still show, in canvas units.
constexpr float kOverhang = 60;

/// Spares a long scrolled list the drawing of its hidden rows.
bool IsFarOutside(const Object& element, const Object& mask) {
  Bounds box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const Vec3& corner : element.Rect().WorldCorners()) {
    box.Include(mask.ToLocal(corner));
  }
  const Rect reach{Vec2(box.min) - kOverhang, Vec2(box.Size()) + 2 * kOverhang};
  return !reach.Overlaps(mask.Rect().LocalRect());
}

void PaintGraphic(const UiNode& node, DrawList& list) {
  const Color shade = node.graphic->color * node.graphic->tint * node.graphic->controlTint;
  const Rect rect = node.object->Rect().LocalRect();
  list.SetTransform(node.object->WorldMatrix());
  Guarded(typeid(*node.graphic), [&] {
    for (const GraphicEffect* effect : node.effects) {
      effect->DrawBehind(*node.graphic, list, rect, shade.a);
    }
    node.graphic->Draw(list, rect, shade);
  });
}

void PushMask(const UiNode& node, DrawList& list) {
  const Rect rect = node.object->Rect().LocalRect();
  list.SetTransform(node.object->WorldMatrix());
  if (node.graphic) {
    node.graphic->PushClip(list, rect);
  } else {
    list.PushClip(rect);
  }
}

void PaintNode(const UiNode& node, CanvasGroup::Effect effect, const Object* mask, DrawList& list,
               bool hiddenToo) {
  const bool shows = effect.alpha > 0 || hiddenToo;
  if (shows && node.graphic && (!node.mask || node.mask->showGraphic) &&
      !(mask && IsFarOutside(*node.object, *mask))) {
    list.SetAlpha(effect.alpha);
    PaintGraphic(node, list);
  }

  const bool clips = shows && node.mask;
  if (clips) PushMask(node, list);
  for (const UiNode& child : node.children) {
    if (child.IsSortedApart()) continue;
    PaintNode(child, child.EffectBelow(effect), clips ? node.object : mask, list, hiddenToo);
  }
  if (clips) list.PopClip();
}

}  // namespace

void PaintCanvas(const Canvas& canvas, RenderQueue& queue) {
  UiTree& tree = World::Get<UiTree>();
  for (const auto& [node, root] : tree.Canvases()) {
    if (node->canvas != &canvas || (node != root && !node->IsSortedApart())) continue;
    if (node == root) {
      for (Selectable* control : tree.Controls()) {
        control->ApplyTint();
      }
    }
    DrawList& list =
        queue.AddList({.sortingOrder = canvas.sortingOrder, .position = root->object->Position()});
    PaintNode(*node, CanvasGroup::EffectOn(*node->object), nullptr, list, queue.HiddenToo());
  }
}

}  // namespace brinko

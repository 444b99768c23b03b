#include "platform/ui/internal/canvas_painter.h"

#include <unordered_map>

#include "platform/render/render_queue.h"
#include "platform/scene/guarded.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/internal/ui_tree.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/selectable.h"

namespace brinko {
namespace {

/// How far outside its rectangle a text or a shadow may still show, in canvas units.
constexpr float kOverhang = 60;

/// Of points of the world, where they lie in `object`'s own space, each as `Object::ToLocal` gives
/// it, with the place of each of its ancestors worked out once for all of them.
std::array<Vec3, 4> ToLocal(const Object& object, std::array<Vec3, 4> points) {
  thread_local std::vector<const Object*> chain;
  chain.clear();
  for (const Object* each = &object; each; each = each->Parent().Get())
    chain.push_back(each);
  for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
    const Quat turn = glm::conjugate((*each)->LocalRotation());
    const Vec3 position = (*each)->LocalPosition();
    const Vec3 scale = (*each)->LocalScale();
    for (Vec3& point : points) {
      point = turn * (point - position);
      for (int axis = 0; axis < 3; ++axis)
        point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
    }
  }
  return points;
}

/// Spares a long scrolled list the drawing of its hidden rows.
bool IsFarOutside(const Object& element, const Object& mask) {
  Bounds box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const Vec3& corner : ToLocal(mask, element.Rect().WorldCorners())) {
    box.Include(corner);
  }
  const Rect reach{Vec2(box.min) - kOverhang, Vec2(box.Size()) + 2 * kOverhang};
  return !reach.Overlaps(mask.Rect().LocalRect());
}

/// Of an image, all that decides what it draws, beside its rectangle, its shade and the list's
/// settings: a texture's size stays as it was made.
struct ImageLook {
  const Sprite* sprite = nullptr;
  const Texture* spriteTexture = nullptr;
  Rect spriteRect;
  SpriteBorder spriteBorder;
  const Texture* texture = nullptr;
  Rect uv;
  bool preserveAspect = false;
  float sliceScale = 0;
  PaintMode mode = PaintMode::Normal;
  bool additive = false;
  const Material* effect = nullptr;
  CornerRadii radii;
  float borderWidth = 0;
  float softness = 0;
  float fillAmount = 0;
  FillMethod fillMethod = FillMethod::LeftToRight;
  float fillStartAngle = 0;
  bool texelsOnPixels = false;
  bool onWholePixels = false;
  Vec2 pivot{0};

  bool operator==(const ImageLook&) const = default;
};

ImageLook LookOf(const Image& image) {
  ImageLook look{.texture = image.texture.Get(),
                 .uv = image.uv,
                 .preserveAspect = image.preserveAspect,
                 .sliceScale = image.sliceScale,
                 .mode = image.mode,
                 .additive = image.additive,
                 .effect = image.effect.Get(),
                 .radii = image.radii,
                 .borderWidth = image.borderWidth,
                 .softness = image.softness,
                 .fillAmount = image.fillAmount,
                 .fillMethod = image.fillMethod,
                 .fillStartAngle = image.fillStartAngle,
                 .texelsOnPixels = image.texelsOnPixels,
                 .onWholePixels = image.onWholePixels,
                 .pivot = image.object->Rect().Pivot()};
  if (const Sprite* sprite = image.sprite.Get()) {
    look.sprite = sprite;
    look.spriteTexture = sprite->texture.Get();
    look.spriteRect = sprite->rect;
    look.spriteBorder = sprite->border;
  }
  return look;
}

/// Of a label on an overlay's canvas, all that decides what it draws, beside its rectangle, its
/// shade and the list's settings, which give its size on the screen: its glyphs are where the
/// atlas put them until it lets some go.
struct LabelLook {
  Text text;
  TextStyle style;
  TextEffects effects;
  std::vector<float> alphas;
  int atlas = 0;
};

bool LooksAs(const Label& label, const LabelLook& look) {
  return look.atlas == GlyphAtlas::Shared().Generation() && look.text == label.text &&
         look.style == static_cast<const TextStyle&>(label) && look.effects == label.effects &&
         look.alphas == label.characterAlphas;
}

struct EffectLook {
  const GraphicEffect* effect = nullptr;
  Color color;
  Vec2 offset{0};
  float size = 0;

  bool operator==(const EffectLook&) const = default;
};

/// What a graphic on an overlay's canvas and its effects last added to the list, and all that
/// decided it: while that stays the same, the same is added again, rather than drawn anew.
struct Drawn {
  DrawList::Settings settings;
  Rect rect;
  Color shade;
  std::vector<EffectLook> effects;
  std::optional<ImageLook> image;
  std::optional<LabelLook> label;
  DrawList::Recording added;
};

/// Those that the frame being drawn has asked for, and those of the frame before, which go with
/// the next unless it asks for them too.
struct DrawnGraphics {
  int64_t frame = -1;
  std::unordered_map<const Graphic*, Drawn> now;
  std::unordered_map<const Graphic*, Drawn> before;

  static DrawnGraphics& Get() {
    static DrawnGraphics drawn;
    if (drawn.frame != Time::Frame()) {
      drawn.frame = Time::Frame();
      std::swap(drawn.now, drawn.before);
      drawn.now.clear();
    }
    return drawn;
  }

  Drawn& Of(const Graphic* graphic) {
    if (const auto known = now.find(graphic); known != now.end()) return known->second;
    if (auto handle = before.extract(graphic))
      return now.insert(std::move(handle)).position->second;
    return now[graphic];
  }
};

/// Of the effects that a cached graphic may have, the looks; false for one of another kind.
bool EffectLooks(const UiNode& node, std::vector<EffectLook>& looks) {
  looks.clear();
  for (const GraphicEffect* effect : node.effects) {
    if (const auto* shadow = dynamic_cast<const Shadow*>(effect)) {
      looks.push_back({effect, shadow->color, shadow->offset, shadow->softness});
    } else if (const auto* outline = dynamic_cast<const Outline*>(effect)) {
      looks.push_back({effect, outline->color, Vec2(0), outline->width});
    } else {
      return false;
    }
  }
  return true;
}

/// Whether `drawn` is what the graphic would add now; else it takes what decides that now, and
/// false. False too, and nothing kept, for one whose drawing is not known to be only that.
bool DrawsAsBefore(const UiNode& node, const DrawList& list, const Rect& rect, Color shade,
                   Drawn& drawn) {
  thread_local std::vector<EffectLook> effects;
  const auto* image = dynamic_cast<const Image*>(node.graphic);
  const auto* label = image ? nullptr : dynamic_cast<const Label*>(node.graphic);
  if (!EffectLooks(node, effects) || (!image && (!label || label->editing))) {
    drawn.image.reset();
    drawn.label.reset();
    return false;
  }
  const DrawList::Settings settings = list.CurrentSettings();
  const bool same = drawn.settings == settings && drawn.rect == rect && drawn.shade == shade &&
                    drawn.effects == effects &&
                    (image ? drawn.image && *drawn.image == LookOf(*image)
                           : drawn.label && LooksAs(*label, *drawn.label));
  if (same) return true;
  drawn.settings = settings;
  drawn.rect = rect;
  drawn.shade = shade;
  drawn.effects = effects;
  drawn.image.reset();
  drawn.label.reset();
  if (image) drawn.image = LookOf(*image);
  if (label) {
    drawn.label = LabelLook{label->text, *label, label->effects, label->characterAlphas,
                            GlyphAtlas::Shared().Generation()};
  }
  return false;
}

void PaintGraphic(const UiNode& node, DrawList& list, bool kept) {
  const Color shade = node.graphic->color * node.graphic->tint * node.graphic->controlTint;
  const Rect rect = node.object->Rect().LocalRect();
  list.SetTransform(node.object->WorldMatrix());
  Drawn* drawn = kept ? &DrawnGraphics::Get().Of(node.graphic) : nullptr;
  if (drawn && DrawsAsBefore(node, list, rect, shade, *drawn)) {
    list.Add(drawn->added);
    return;
  }
  const DrawList::Point from = list.Here();
  bool whole = false;
  Guarded(typeid(*node.graphic), [&] {
    for (const GraphicEffect* effect : node.effects) {
      effect->DrawBehind(*node.graphic, list, rect, shade.a);
    }
    node.graphic->Draw(list, rect, shade);
    whole = true;
  });
  // What is kept must be all that drawing it adds: of one that threw, it is drawn again.
  if (drawn && (!whole || (!drawn->image && !drawn->label) || !list.Since(from, drawn->added))) {
    drawn->image.reset();
    drawn->label.reset();
  }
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

/// `kept` where what each graphic added in the frame before may be added again while all that
/// decided it stays the same: on an overlay's canvas, whose world is the screen, and for a queue
/// that is drawn.
void PaintNode(const UiNode& node, CanvasGroup::Effect effect, const Object* mask, DrawList& list,
               bool hiddenToo, bool kept) {
  const bool shows = effect.alpha > 0 || hiddenToo;
  if (shows && node.graphic && (!node.mask || node.mask->showGraphic) &&
      !(mask && IsFarOutside(*node.object, *mask))) {
    list.SetAlpha(effect.alpha);
    PaintGraphic(node, list, kept);
  }

  const bool clips = shows && node.mask;
  if (clips) PushMask(node, list);
  for (const UiNode& child : node.children) {
    if (child.IsSortedApart()) continue;
    PaintNode(child, child.EffectBelow(effect), clips ? node.object : mask, list, hiddenToo, kept);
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
    PaintNode(*node, CanvasGroup::EffectOn(*node->object), nullptr, list, queue.HiddenToo(),
              !queue.GetCamera() && !queue.HiddenToo() && canvas.IsOverlay());
  }
}

}  // namespace brinko

/*
 * Measures the length of one round from the items as laid out, then in each LateUpdate moves items
 * by whole rounds to the place nearest the viewport's middle. Layout and fitter run once more in
 * Init and then stay off, since they would undo those moves.
 */
#include "platform/ui/endless_scroll.h"

#include "platform/scene/rect_transform.h"
#include "platform/ui/fitters.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"

namespace brinko {
namespace {

float SpacingOf(const Object& content, Axis axis) {
  if (const auto* line = content.As<LinearLayout>()) return line->spacing;
  if (const auto* grid = content.As<GridLayout>()) return grid->spacing[axis];
  return 0;
}

/// In the parent's space, whatever the item's scale.
Rect BoxOf(const Object& item) {
  const Rect local = item.Rect().LocalRect();
  return {Vec2(item.LocalPosition()) + local.min, local.size};
}

bool IsItem(const Object& child) {
  return child.IsActiveSelf() && child.HasRect();
}

}  // namespace

void EndlessScroll::Init() {
  ScrollView& view = *object->Get<ScrollView>();
  Object& content = *view.content;
  view.ends = ScrollEnds::None;
  axis = view.horizontal ? kHorizontal : kVertical;

  const Ref<LayoutGroup> layout = content.Get<LayoutGroup>();
  const Ref<ContentFitter> fitter = content.Get<ContentFitter>();
  const auto enableLayout = [&](bool enabled) {
    if (layout) layout->SetEnabled(enabled);
    if (fitter) fitter->SetEnabled(enabled);
  };
  // Switched on again first, so that a repeated call measures a fresh layout and not the places
  // that LateUpdate has left.
  enableLayout(true);
  Ui::LayOutNow();
  enableLayout(false);

  float first = INFINITY;
  float last = -INFINITY;
  for (const Object* item : content.ChildSpan()) {
    if (!IsItem(*item)) continue;
    first = std::min(first, BoxOf(*item).min[axis]);
    last = std::max(last, BoxOf(*item).Max()[axis]);
  }
  // One more gap keeps the last item apart from the first when they meet: three items of 100 with
  // gaps of 10 span 320 and repeat every 330. With no items the period is 0, which stops
  // LateUpdate.
  period = last > first ? last - first + SpacingOf(content, axis) : 0;
}

void EndlessScroll::LateUpdate() {
  if (period <= 0) return;
  const Object& content = *object->Get<ScrollView>()->content;
  const Object& viewport = *content.Parent();
  const Vec3 middle =
      content.ToLocal(viewport.ToWorld(Vec3(viewport.Rect().LocalRect().Center(), 0)));
  for (Object* item : content.ChildSpan()) {
    if (!IsItem(*item)) continue;
    Vec2 shift(0);
    // At a period of 330, an item 400 short of the middle moves one round and ends 70 past it; one
    // within 165 stays put.
    shift[axis] = period * std::nearbyint((middle[axis] - BoxOf(*item).Center()[axis]) / period);
    item->Rect().SetAnchoredPosition(item->Rect().AnchoredPosition() + shift);
  }
}

}  // namespace brinko

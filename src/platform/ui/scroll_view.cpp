/*
 * Scrolls a content object inside its parent by shifting its anchored position. Pointer events
 * move it at once; then, in each frame, `LateUpdate` either measures the speed of a running drag
 * or lets the content glide on with that speed and return within its ends, and after that syncs
 * the scrollbar and reports a change. Moves go through `MoveTo`, and the ends are worked out anew
 * by `Limits`, so resized content is pulled back without any notice. A drag may instead be handed
 * to an outer view, which then gets its later events.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/queries.h"
#include "platform/ui/scrollbar.h"

namespace brinko {
namespace {

constexpr float kUnitsPerNotch = 24;
/// In units a second.
constexpr float kRestSpeed = 1;
/// The share of an overshoot, and of the speed into it, that is left after a frame.
constexpr float kSpringBack = 0.8f;
constexpr float kOvershootBrake = 0.6f;
/// How much of the speed of a drag comes from its latest frame.
constexpr float kSpeedSmoothing = 0.35f;

/// How far the content follows a drag beyond its end: less and less, and never a whole view.
float Stretched(float overshoot, float viewLength) {
  // A view without length would divide by zero below.
  if (viewLength <= 0) return 0;
  // With a view of 220 and an overshoot of 400, 400 * 0.55 / 220 is 1, so the content follows by
  // 220 * (1 - 1 / 2) = 110.
  return std::copysign(viewLength * (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)),
                       overshoot);
}

// Takes corners 0 and 2 as opposite ends, which holds while the element is not turned within
// `space`. The minimum and the absolute size allow for a mirrored one.
Rect RectWithin(const Object& element, const Object& space) {
  const std::array<Vec3, 4> corners = element.Rect().WorldCorners();
  const Vec2 a = space.ToLocal(corners[0]);
  const Vec2 b = space.ToLocal(corners[2]);
  return {glm::min(a, b), glm::abs(b - a)};
}

}  // namespace

ScrollView& ScrollView::AddTo(Object& view, Axis axis) {
  view.MakeRect();
  if (!view.As<Graphic>()) view.Add<Image>(kClear);
  view.GetOrAdd<Mask>();
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.horizontal = axis == kHorizontal;
  scroll.vertical = axis == kVertical;
  scroll.content = view.AddRectChild("Content");
  const Vec2 topLeft{0, 1};
  RectTransform& rect =
      scroll.content->Rect().SetAnchor(topLeft).SetPivot(topLeft).SetSizeDelta(Vec2(0));
  SetAnchorsAlong(rect, Across(axis), 0, 1);
  return scroll;
}

Object& ScrollView::Viewport() const {
  return *content->Parent();
}

Vec2 ScrollView::Position() const {
  return content->Rect().AnchoredPosition();
}

// An axis that does not scroll keeps its place here, so callers may work out both. Nothing is
// clamped.
void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = Position();
  content->Rect().SetAnchoredPosition(
      {horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

// For content 500 high in a view of 200, with anchors and pivot at the top (1), high is 500 - 200
// = 300 and low is 0: the top shows at 0, the bottom at 300. With both at the left (0), x runs
// from -300 to 0. The size is at least the view's, so low never exceeds high, as `std::clamp`
// requires.
ScrollView::Range ScrollView::Limits() const {
  const RectTransform& rect = content->Rect();
  const Vec2 view = Viewport().Rect().Size();
  const Vec2 pivot = rect.Pivot();
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 size = glm::max(rect.Size() * glm::abs(Vec2(content->LocalScale())), view);
  const Vec2 high = size * pivot - view * glm::mix(rect.AnchorMin(), rect.AnchorMax(), pivot);
  return {high - (size - view), high};
}

Vec2 ScrollView::NormalizedPosition() const {
  const auto [low, high] = Limits();
  // An axis with nothing to scroll reports its left or top end, and is spared a division by zero.
  Vec2 position{0, 1};
  for (const Axis axis : kBothAxes) {
    if (high[axis] > low[axis])
      position[axis] = (high[axis] - Position()[axis]) / (high[axis] - low[axis]);
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const auto [low, high] = Limits();
  Vec2 target = Position();
  target[axis] = glm::mix(high[axis], low[axis], position);
  // Otherwise `Glide` would carry the content on from the place just set.
  velocity[axis] = 0;
  MoveTo(target);
}

void ScrollView::Reveal(const Object& element) {
  const Rect view = Viewport().Rect().LocalRect();
  const Rect box = RectWithin(element, Viewport());
  // An element that reaches 50 below the view moves the content up by 50; one already in view adds
  // 0.
  MoveTo(Position() + glm::max(view.min - box.min, 0.0f) + glm::min(view.Max() - box.Max(), 0.0f));
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!drag->active) {
    Glide();
  } else if (inertia) {
    // One still frame just before the release leaves 65% of the speed, so it does not kill the
    // glide.
    velocity = glm::mix(velocity, (Position() - lastPosition) / Time::kFrame, kSpeedSmoothing);
  }
  // A pressed bar moves the content, so this comes before the check for a change.
  if (scrollbar) SyncScrollbar();
  if (std::exchange(lastPosition, Position()) != Position())
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Glide() {
  const auto [low, high] = Limits();
  Vec2 position = Position();
  for (const Axis axis : kBothAxes) {
    float& speed = velocity[axis];
    // Only the speed is dropped, not the rest of the loop: content beyond its end returns without
    // inertia too.
    if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestSpeed) speed = 0;
    if (speed != 0) speed *= std::pow(decelerationRate, Time::kFrame);
    position[axis] += speed * Time::kFrame;

    const float allowed = std::clamp(position[axis], low[axis], high[axis]);
    const float overshoot = position[axis] - allowed;
    if (ends == ScrollEnds::None || overshoot == 0) continue;
    // At rest, an overshoot of 10 becomes 8, then 6.4. The last 0.05 is cut off, or the content
    // would creep, and `onValueChanged` fire, for long after.
    const bool springs = ends == ScrollEnds::Elastic && std::abs(overshoot) > 0.05f;
    position[axis] = springs ? allowed + overshoot * kSpringBack : allowed;
    speed = springs ? speed * kOvershootBrake : 0;
  }
  MoveTo(position);
}

void ScrollView::SyncScrollbar() {
  const Axis axis = scrollbar->axis;
  // While pressed, the bar leads; its value is then read back from the content.
  if (scrollbar->IsPressed()) SetNormalizedPosition(axis, scrollbar->value);
  const auto [low, high] = Limits();
  const float view = Viewport().Rect().Size()[axis];
  scrollbar->value = Clamp01(NormalizedPosition()[axis]);
  // View plus range is the content's length: 200 / (200 + 300) gives a handle of 0.4.
  scrollbar->size = view > 0 ? view / (view + high[axis] - low[axis]) : 1;
}

void ScrollView::OnDisable() {
  *drag = {};
  StopMovement();
}

void ScrollView::OnPointerEnter(const PointerEvent&) {
  if (!drag->active) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || drag->active) return;
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  const Axis direction = travel.x > travel.y ? kHorizontal : kVertical;
  // The outer view puts the same event to the same test, so a drag can climb several levels. With
  // no live view around, this one takes it.
  if (!Scrolls(direction) && object->Parent()) {
    const Ref<ScrollView> outer = object->Parent()->GetInParents<ScrollView>();
    if (outer && outer->IsLive()) {
      drag->passedTo = outer;
      outer->OnBeginDrag(event);
      return;
    }
  }
  // Measured from the press, so the travel before the drag was recognised is not lost.
  const std::optional<Vec2> start = Ui::ScreenToLocal(Viewport(), event.pressPosition);
  if (!start) return;
  *drag = {
      .active = true, .finger = event.finger, .pointerStart = *start, .contentStart = Position()};
  lastPosition = Position();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (drag->passedTo) drag->passedTo->OnDrag(event);
  if (!drag->active || drag->finger != event.finger) return;
  const std::optional<Vec2> pointer = Ui::ScreenToLocal(Viewport(), event.position);
  if (!pointer) return;

  // Counted from the start of the drag, not from the last event, so clamping and stretching do not
  // add up.
  const Vec2 wanted = drag->contentStart + *pointer - drag->pointerStart;
  const auto [low, high] = Limits();
  Vec2 position = ends == ScrollEnds::None ? wanted : glm::clamp(wanted, low, high);
  if (ends == ScrollEnds::Elastic) {
    for (const Axis axis : kBothAxes) {
      position[axis] += Stretched(wanted[axis] - position[axis], Viewport().Rect().Size()[axis]);
    }
  }
  MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (const Ref<ScrollView> outer = std::exchange(drag->passedTo, nullptr)) outer->OnEndDrag(event);
  // The velocity stays, for `Glide` to use up.
  if (drag->finger == event.finger) drag->active = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content) return;
  // Without vertical scrolling, an upright wheel moves the content sideways.
  const Vec2 notches = vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0);
  const Vec2 wanted = Position() + notches * kUnitsPerNotch;
  const auto [low, high] = Limits();
  MoveTo(ends == ScrollEnds::None ? wanted : glm::clamp(wanted, low, high));
  StopMovement();
}

}  // namespace brinko

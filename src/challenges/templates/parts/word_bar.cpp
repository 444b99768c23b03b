/*
 * Drags one bar between two world points and lays lasting bars between cells. Begin fixes the
 * start, Follow moves the end until the release, and the caller can then ask IsUnder about each
 * cell, since both points stay until the next Begin.
 */
#include "challenges/templates/parts/word_bar.h"

#include "challenges/templates/parts/circle_handle.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "theme/place.h"

namespace brinko {

void WordBar::Begin(Color color) {
  if (bar) return;
  start = end = Ui::ScreenToWorld(*space, Input::PointerPosition()).value_or(Vec3(0));
  bar = AddJoinLine(*marks, color, thickness).object;
  Lay(*bar, start, end);
}

WordBar::State WordBar::Follow() {
  if (!bar) return State::Idle;
  // If the pointer has no place on the canvas, the end stays where it was.
  end = Ui::ScreenToWorld(*space, Input::PointerPosition()).value_or(Vec3(end, 0));
  Lay(*bar, start, end);
  if (Input::PointerHeld()) return State::Held;
  // Emptied as the bar goes, so that Begin can start another.
  std::exchange(bar, {})->Destroy();
  return State::Released;
}

bool WordBar::IsUnder(const Object& cell) const {
  if (start == end) return false;
  const Vec2 way = end - start;
  const Vec2 offset = Vec2(cell.Position()) - start;
  // The nearest point of the segment, as a share of its length. On a drag from (0, 0) to (10, 0),
  // a cell at (12, 1) gives 1.2, clamped to 1, and is measured from the end.
  const float along = std::clamp(glm::dot(offset, way) / glm::dot(way, way), 0.0f, 1.0f);
  return glm::distance(offset, along * way) < theme::Units(thickness) * space->WorldScale().x;
}

void WordBar::Mark(const Object& first, const Object& last, Color color) const {
  Lay(*AddJoinLine(*marks, color, thickness).object, first.Position(), last.Position());
}

void WordBar::Lay(Object& line, Vec2 from, Vec2 to) const {
  const float scale = space->WorldScale().x;
  // Half a thickness more at each end. A bar without length points along x, as a zero vector
  // cannot be normalized.
  const Vec2 cap = (from == to ? Vec2(1, 0) : glm::normalize(to - from)) * theme::Units(thickness) *
                   scale / 2.0f;
  CanvasUtils::UpdateLineTransform(line, from - cap, to + cap, scale);
}

}  // namespace brinko

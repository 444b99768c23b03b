/*
 * Finds how many columns and rows the children take up, from which Measure gets a size and Plan
 * the place of each slot. Both ask CellCounts, so they follow the same rules for wrapping.
 */
#include "platform/ui/grid_layout.h"

namespace brinko {
namespace {

int DivideUp(int amount, int by) {
  // Rounds up, for amounts from 0 and a positive divisor: 7 by 3 gives 3.
  return (amount + by - 1) / by;
}

}  // namespace

size_t GridLayout::Fingerprint() const {
  return FingerprintOf(padding, childAlignment, cellSize, spacing, constraint, constraintCount,
                       startAxis, alignLastLine);
}

glm::ivec2 GridLayout::CellCounts(int children) const {
  if (children == 0) return {0, 0};
  Axis limited = constraint == GridConstraint::Columns ? kHorizontal : kVertical;
  int limit = constraintCount;
  if (constraint == GridConstraint::Flexible) {
    limited = startAxis;
    const float pitch = cellSize[limited] + spacing[limited];
    // The last cell has no gap after it, so one gap is added to the room: 130 with cells of 40 and
    // gaps of 5 gives 135 / 45 = 3. The small extra keeps a rounding error from losing a cell that
    // just fits.
    const float fitting =
        pitch > 0 ? (Room(limited) + spacing[limited] + 0.001f) / pitch : children;
    limit = FloorToInt(std::min<float>(fitting, children));
  }

  glm::ivec2 counts;
  // A line takes at least one cell even where none fits. The early return for no children keeps
  // the clamp's bounds in order.
  counts[limited] = std::clamp(limit, 1, children);
  // With three rows allowed and four children filled row by row, this gives two columns, and the
  // step after it then brings the rows down to two.
  counts[Across(limited)] = DivideUp(children, counts[limited]);
  // Full lines may need fewer of the limited kind than allowed.
  counts[Across(startAxis)] = DivideUp(children, counts[startAxis]);
  return counts;
}

float GridLayout::LengthOf(Axis axis, int cells) const {
  return cells * cellSize[axis] + std::max(cells - 1, 0) * spacing[axis];
}

LayoutSize GridLayout::Measure(Axis axis) {
  const float length = LengthOf(axis, CellCounts(Count(EmptySlots()))[axis]) + PaddingAlong(axis);
  // Only a line that can wrap may shrink to a single cell; in other cases the minimum is the full
  // length.
  const bool wraps = constraint == GridConstraint::Flexible && axis == startAxis;
  return {.min = wraps ? cellSize[axis] + PaddingAlong(axis) : length, .preferred = length};
}

void GridLayout::Plan(std::vector<Slot>& slots) const {
  const glm::ivec2 counts = CellCounts(Count(slots));
  const Axis across = Across(startAxis);
  const int perLine = counts[startAxis];
  for (int index = 0; index < Count(slots); ++index) {
    const int line = index / perLine;
    // Seven children at three to a line leave one on the last; with `alignLastLine` that line is
    // aligned as one cell long, otherwise as three.
    const int inLine = alignLastLine ? std::min(perLine, Count(slots) - line * perLine) : perLine;
    const Vec2 pitch = cellSize + spacing;
    Slot& slot = slots[index];
    slot.size = cellSize;
    slot.start[startAxis] =
        StartOf(startAxis, LengthOf(startAxis, inLine)) + index % perLine * pitch[startAxis];
    slot.start[across] = StartOf(across, LengthOf(across, counts[across])) + line * pitch[across];
  }
}

}  // namespace brinko

#pragma once

#include "platform/ui/layout_group.h"

namespace brinko {

enum class GridConstraint { Flexible, Columns, Rows };

/// Gives every child one cell, starting at the top left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{40};
  Vec2 spacing{0};
  /// `Flexible` takes as many as fit; the others take `constraintCount` columns or rows.
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  /// Whether it fills row by row or column by column.
  Axis startAxis = kHorizontal;
  /// Aligns a last line that is not full on its own, so that it can be centred.
  bool alignLastLine = false;

  LayoutSize Measure(Axis axis) override;
  size_t Fingerprint() const override;

 private:
  void Plan(std::vector<Slot>& slots) const override;
  /// The columns and rows that so many children take up.
  glm::ivec2 CellCounts(int children) const;
  float LengthOf(Axis axis, int cells) const;
};

}  // namespace brinko

#pragma once

#include "platform/ui/layout_group.h"

namespace brinko {

/// What rows and columns share.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  /// Whether children get the size they ask for (see `LayoutElement`) or keep the one they have.
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  /// Whether every child takes a share of the spare room; one that keeps its size is aligned in it.
  bool expandChildWidth = false;
  bool expandChildHeight = false;

  LayoutSize Measure(Axis axis) override;
  size_t Fingerprint() const override;

 protected:
  explicit LinearLayout(Axis direction) : direction(direction) {}

 private:
  void Plan(std::vector<Slot>& slots) const override;
  void PlanAlong(std::vector<Slot>& slots) const;
  void PlanAcross(std::vector<Slot>& slots) const;
  bool Controls(Axis axis) const;
  LayoutSize WishOf(const Slot& slot, Axis axis) const;
  /// Without the padding.
  LayoutSize TotalWish(const std::vector<Slot>& slots, Axis axis) const;

  Axis direction;
};

class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(kHorizontal) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(kVertical) {}
};

}  // namespace brinko

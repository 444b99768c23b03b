#pragma once

#include <vector>

#include "platform/ui/layout.h"

namespace brinko {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float width) { return {width, width, width, width}; }
};

/// Places the active children of its object that are not ignored, anchoring them to its top left
/// corner. Disabling it freezes them where they are, and enabling it places them again. A child
/// that a script moves stays there until the arrangement itself changes.
class LayoutGroup : public LayoutComponent, public LayoutSource {
 public:
  Padding padding;
  Align childAlignment = Align::Center;

  void OnEnable() override;
  void ArrangeChildren() final;

 protected:
  /// A child's box, measured rightwards and downwards from the group's top left corner.
  struct Slot {
    Ref<Object> child;
    Vec2 start{0};
    Vec2 size{0};
    Vec2 pivot{0};

    bool operator==(const Slot&) const = default;
  };

  /// Fills in the start and size of each slot.
  virtual void Plan(std::vector<Slot>& slots) const = 0;

  std::vector<Slot> EmptySlots() const;
  float PaddingAlong(Axis axis) const;
  /// The object's size less the padding.
  float Room(Axis axis) const;
  /// 0 at the left or top, 1 at the other end.
  float AlignmentAlong(Axis axis) const;
  /// Where a block of that length starts, once padded and aligned.
  float StartOf(Axis axis, float length) const;

 private:
  std::vector<Slot> placed;
};

}  // namespace brinko

#pragma once

namespace brinko {

/// Also the index of that part of a vector.
enum Axis { kHorizontal, kVertical };

inline constexpr Axis kBothAxes[] = {kHorizontal, kVertical};

inline Axis Across(Axis axis) {
  return axis == kHorizontal ? kVertical : kHorizontal;
}

/// What an element asks of a layout along one axis. A negative number asks nothing.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  /// Its weight when spare room is shared out.
  float flexible = -1;
};

/// A component that knows how large its object wants to be. It calls `Ui::MarkLayoutDirty` when the
/// answer changes for any reason but the object's size. A height may depend on the present width.
class LayoutSource {
 public:
  virtual LayoutSize Measure(Axis axis) = 0;

 protected:
  ~LayoutSource() = default;
};

}  // namespace brinko

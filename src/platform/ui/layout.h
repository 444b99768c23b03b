#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/ui/layout_size.h"

namespace brinko {

/// A component that takes part in layout and has settings in plain fields. Layout runs after the
/// late updates, and only in a frame in which a setting, a size or the tree has changed.
class LayoutComponent : public Component {
 public:
  /// Changes whenever a setting does.
  virtual size_t Fingerprint() const = 0;
  /// Sizes its own object. Runs before the `ArrangeChildren` of that object.
  virtual void FitSelf() {}
  virtual void ArrangeChildren() {}

  void OnEnable() override;

 protected:
  /// For values without padding bytes.
  template <class... Values>
  static size_t FingerprintOf(const Values&... values) {
    size_t sum = 0;
    ((sum = sum * 31 +
            std::hash<std::string_view>()({reinterpret_cast<const char*>(&values), sizeof values})),
     ...);
    return sum;
  }
};

/// Overrides what its object asks of a layout. A negative number leaves that wish as it is.
class LayoutElement final : public LayoutComponent {
 public:
  /// Makes the parent's layout pass over the object.
  bool ignoreLayout = false;
  Vec2 minSize{-1};
  Vec2 preferredSize{-1};
  Vec2 flexibleSize{-1};

  size_t Fingerprint() const override {
    return FingerprintOf(ignoreLayout, minSize, preferredSize, flexibleSize);
  }
};

namespace Ui {

/// What the object's live components ask for, together. No number is negative.
LayoutSize Measure(const Object& object, Axis axis);
void MarkLayoutDirty();
/// Does now what would be done before this frame is drawn.
void LayOutNow();

}  // namespace Ui

}  // namespace brinko

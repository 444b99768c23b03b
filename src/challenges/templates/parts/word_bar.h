#pragma once

#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {

/// The bar that a finger drags straight across a grid of letters, from where it pressed, and the
/// bars that stay over the words found.
class WordBar final {
 public:
  enum class State { Idle, Held, Released };

  /// The parent of the bars; their positions are in the world of `space`, the canvas's element
  /// whose scale the bars take.
  Ref<Object> marks;
  Ref<Object> space;
  /// In design units.
  float thickness = 10;

  bool IsDragging() const { return static_cast<bool>(bar); }
  /// Starts a bar at the pointer, unless one is being dragged.
  void Begin(Color color);
  /// Follows the pointer, once a frame; on release the bar goes, and its ends stay for `IsUnder`.
  State Follow();
  /// Whether the centre of the cell lies within the bar's thickness of the dragged segment. A bar
  /// that did not move covers nothing.
  bool IsUnder(const Object& cell) const;
  /// A lasting bar from the centre of one cell to that of another.
  void Mark(const Object& first, const Object& last, Color color) const;

 private:
  void Lay(Object& line, Vec2 from, Vec2 to) const;

  Ref<Object> bar;
  Vec2 start{0};
  Vec2 end{0};
};

}  // namespace brinko

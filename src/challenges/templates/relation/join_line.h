#pragma once

#include "platform/scene/event.h"

namespace brinko {

class CircleHandle;

/// The line that follows a finger from one handle to a handle of the other column. The lines are
/// children of its object.
class JoinLine final : public Component {
 public:
  /// A handle says its word when the line starts on it or reaches it.
  bool playSoundOnDrag = true;
  /// With the start, and the end unless the finger left none or a completed one. No other line
  /// starts until this one is kept or discarded.
  Event<Ref<CircleHandle>, Ref<CircleHandle>> onRelease;

  void Listen(CircleHandle& handle);
  /// Leaves the line, and completes its handles.
  void Keep();
  /// Turns the line and its ends red, with a cross on the handle that it reached, until `Discard`.
  void MarkWrong() const;
  void Discard();
  bool IsIdle() const { return !startHandle; }

  void Update() override;

 private:
  void StartDrag(CircleHandle& handle);
  void EnterDrag(CircleHandle& handle);
  void ExitDrag(CircleHandle& handle);
  void EndDrag();
  void Touch(CircleHandle& handle) const;
  void Lay() const;
  void Forget();
  bool IsDragging() const { return startHandle && !evaluating; }

  Ref<CircleHandle> startHandle;
  Ref<CircleHandle> endHandle;
  Ref<Object> line;
  bool evaluating = false;
};

}  // namespace brinko

#pragma once

#include <utility>

namespace brinko {

/// A component that makes ready, in the frame that builds its scene, what its first frames show: a
/// game deals its first board there, hidden, and a drawing surface makes its canvas. It is called
/// once all of the scene has woken, before its first-frame calls; what the scene then holds is sent
/// to the GPU in the same frame. One added later is made ready just before its first-frame call, so
/// that `Start` always finds it so.
class ReadyAhead {
 public:
  /// Calls `MakeReady` the first time only.
  void MakeReadyOnce() {
    if (!std::exchange(madeReady, true)) MakeReady();
  }

 protected:
  ReadyAhead() = default;
  /// A copy starts afresh, and is made ready again.
  ReadyAhead(const ReadyAhead&) {}
  ReadyAhead& operator=(const ReadyAhead&) { return *this; }
  ~ReadyAhead() = default;

  virtual void MakeReady() = 0;

 private:
  bool madeReady = false;
};

}  // namespace brinko

#pragma once

namespace brinko {

/// A component that makes ready, in the frame that builds its scene, what its first frames show: a
/// game deals its first board there, hidden, and a drawing surface makes its canvas. It is called
/// once all of the scene has woken, before its first-frame calls; what the scene then holds is sent
/// to the GPU in the same frame.
class ReadyAhead {
 public:
  virtual void MakeReady() = 0;

 protected:
  ~ReadyAhead() = default;
};

}  // namespace brinko

#pragma once

#include <malloc.h>

#include <cstddef>
#include <latch>
#include <memory>

#include "platform/base/work_queue.h"

namespace brinko {

/// Bytes that the program holds of the heap.
inline size_t HeldBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// Whether the heap's own figures count what the program holds, as the system's heap, which holds
/// some by now, does: a sanitizer's gives none.
inline bool HeapIsCounted() {
  return HeldBytes() > 0;
}

/// Waits until what has been handed to the thread that frees aside so far is freed: a picture or
/// a canvas closed a moment ago may still be going.
inline void AsideDone() {
  const auto done = std::make_shared<std::latch>(1);
  WorkQueue::Aside().Post([done] { done->count_down(); });
  done->wait();
}

/// Keeps the thread that frees aside at work until it goes: what it is given meanwhile waits.
class AsideHeld final {
 public:
  AsideHeld() {
    const auto holding = std::make_shared<std::latch>(1);
    WorkQueue::Aside().Post([holding, release = release] {
      holding->count_down();
      release->wait();
    });
    holding->wait();
  }
  AsideHeld(const AsideHeld&) = delete;
  AsideHeld& operator=(const AsideHeld&) = delete;
  ~AsideHeld() { release->count_down(); }

 private:
  std::shared_ptr<std::latch> release = std::make_shared<std::latch>(1);
};

}  // namespace brinko

#pragma once

#include <malloc.h>

#include <cstddef>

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

}  // namespace brinko

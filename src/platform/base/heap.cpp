#include "platform/base/heap.h"

#include <malloc.h>

namespace brinko {

/// Left to itself the heap raises the size from which a block is the system's own after the first
/// large ones are freed, and then keeps every decoded picture, sound and mesh in its own pages,
/// which the next ones fit into only in part; and each thread that allocates (the decoders, the
/// rasteriser's, speech, storage) gets a heap of its own, whose free pages no other thread reuses.
/// Both made the memory of the window grow activity after activity, and held tens of megabytes
/// free; two heaps serve the app's threads as fast.
void KeepTheHeapLevel() {
  constexpr int kHeaps = 2;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnBlockBytes));
  mallopt(M_ARENA_MAX, kHeaps);
}

}  // namespace brinko

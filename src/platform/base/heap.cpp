#include "platform/base/heap.h"

#include <malloc.h>

namespace brinko {

/// Left to itself the heap raises the size from which a block is the system's own after the first
/// large ones are freed, and then keeps every decoded picture, sound and mesh in its own pages,
/// which the next ones fit into only in part; and each thread that allocates (the decoders, the
/// rasteriser's, speech, storage) gets a heap of its own, whose free pages no other thread reuses.
/// Both made the memory of the window grow activity after activity, and held tens of megabytes
/// free; two heaps serve the app's threads as fast.
/// Nor does a heap give its free pages back to the system whenever a block at its end is freed: a
/// picture painted through software GL takes and frees a megabyte or so in blocks below the size
/// of one of the system's own, which given back and taken again had each of its pages faulted in
/// anew, some 100,000 faults in the seconds that the companion films ahead. What stays free is
/// given back every few seconds all the same, by `malloc_trim` as each scene starts and now and
/// then after.
void KeepTheHeapLevel() {
  constexpr int kHeaps = 2;
  constexpr int kKeptFree = 8 << 20;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnBlockBytes));
  mallopt(M_ARENA_MAX, kHeaps);
  mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace brinko

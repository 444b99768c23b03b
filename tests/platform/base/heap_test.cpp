#include "platform/base/heap.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

namespace brinko {
namespace {

long PagesFaultedIn() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A painting that takes and frees a megabyte in blocks below the size of one of the system's own,
// as software GL's do for each picture, finds those pages again in the next: none is faulted in
// anew.
TEST(Heap, KeepsThePagesOfBlocksFreedAtItsEndForTheNext) {
  if (mallinfo2().arena == 0) GTEST_SKIP() << "the heap does not count what it holds here";
  KeepTheHeapLevel();
  constexpr size_t kBlock = 200 << 10;
  constexpr int kBlocks = 6;
  constexpr int kRounds = 20;
  const auto paint = [] {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < kBlocks; ++block) {
      blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
      std::memset(blocks.back().get(), block, kBlock);
    }
    // Given back last first, as the end of the heap comes free.
    while (!blocks.empty())
      blocks.pop_back();
  };
  paint();
  const long before = PagesFaultedIn();
  for (int round = 0; round < kRounds; ++round)
    paint();
  // Each round faulted in all of its pages where they were given back.
  EXPECT_LT(PagesFaultedIn() - before, static_cast<long>(kBlock * kBlocks / 4096));
}

}  // namespace
}  // namespace brinko

#include "platform/scene/signal.h"

#include <gtest/gtest.h>

namespace brinko {
namespace {

struct Owner final : Referable {};

TEST(Signal, TheListenersOfDestroyedOwnersAreLetGoOfThoughItNeverFires) {
  Signal<> signal;
  const auto captured = std::make_shared<int>();
  // As each scene's objects listen for a change of language, which seldom comes.
  for (int scene = 0; scene < 100; ++scene) {
    Owner owner;
    signal.Connect(owner, [captured] {});
  }
  EXPECT_LE(captured.use_count(), 2);
}

TEST(Signal, ListenersStillOwnedAreCalledInTheOrderTheyConnected) {
  Signal<> signal;
  std::vector<int> called;
  Owner kept;
  for (int index = 0; index < 9; ++index) {
    Owner gone;
    signal.Connect(gone, [&] { called.push_back(-1); });
    signal.Connect(kept, [&called, index] { called.push_back(index); });
  }
  signal.Emit();
  EXPECT_EQ(called, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace brinko

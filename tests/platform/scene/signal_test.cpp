/*
 * Covers how signals and events treat listeners whose owner has died and listeners that throw. An
 * owner's death takes its listeners out of play, the remaining ones keep their order, and an
 * exception is logged without stopping the calls after it.
 */
#include "platform/scene/signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/scene/event.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

struct Owner final : Referable {};

// The heard pointer must be set before Hear runs, since it is used unchecked.
struct Thrower final : Referable {
  std::vector<int>* heard = nullptr;
  void Hear(int value) {
    heard->push_back(value);
    throw std::runtime_error("refused");
  }
};

TEST(Signal, TheListenersOfDestroyedOwnersAreLetGoOfThoughItNeverFires) {
  Signal<> signal;
  const auto captured = std::make_shared<int>();
  // As each scene's objects listen for a change of language, which seldom comes.
  for (int scene = 0; scene < 100; ++scene) {
    Owner owner;
    signal.Connect(owner, [captured] {});
  }
  // One count is the test's own. The other allows for the last dead listener, after which nothing
  // else connects.
  EXPECT_LE(captured.use_count(), 2);
}

TEST(Signal, ListenersStillOwnedAreCalledInTheOrderTheyConnected) {
  Signal<> signal;
  std::vector<int> called;
  Owner kept;
  for (int index = 0; index < 9; ++index) {
    Owner gone;
    signal.Connect(gone, [&] { called.push_back(-1); });
    // Dead listeners sit between the live ones, so clearing them out must not reorder the rest.
    signal.Connect(kept, [&called, index] { called.push_back(index); });
  }
  signal.Emit();
  EXPECT_EQ(called, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Signal, WhatABindingOrListenerThrowsGoesNoFurtherAndTheOthersAreStillCalled) {
  std::vector<int> heard;
  Thrower thrower;
  thrower.heard = &heard;
  Event<int> event;
  // Binding the same method twice calls it twice, and bindings come before listeners: 2, 2, then
  // 20 and 200.
  event.Bind(thrower, &Thrower::Hear);
  event.Bind(thrower, &Thrower::Hear);
  event.Connect([&](int value) {
    heard.push_back(value * 10);
    throw std::runtime_error("refused");
  });
  event.Connect([&](int value) { heard.push_back(value * 100); });
  const ExpectedErrors errors;
  EXPECT_NO_THROW(event.Emit(2));
  EXPECT_EQ(heard, (std::vector<int>{2, 2, 20, 200}));
  // Each is logged, naming the one that threw.
  using testing::HasSubstr;
  EXPECT_THAT(errors.messages,
              testing::ElementsAre(HasSubstr("Thrower: refused"), HasSubstr("Thrower: refused"),
                                   HasSubstr("TestBody")));
}

}  // namespace
}  // namespace brinko

#include "platform/base/random.h"

#include <gtest/gtest.h>

namespace brinko {
namespace {

// A look ahead may draw as it likes: the run draws on after it as it would have without it.
TEST(Random, WhatIsDrawnWhileKeptIsDrawnAgain) {
  Random::Seed(7);
  const int first = Random::Range(0, 1000);
  const float second = Random::Value();
  Random::Seed(7);
  {
    const Random::Kept chance;
    EXPECT_EQ(Random::Range(0, 1000), first);
    Random::Value();
    Random::Range(0, 1000);
  }
  EXPECT_EQ(Random::Range(0, 1000), first);
  EXPECT_EQ(Random::Value(), second);
}

}  // namespace
}  // namespace brinko

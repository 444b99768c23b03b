#pragma once

#include <cstdint>

namespace brinko::detail {

/// What `Time` reads. The world advances it, and starts it afresh.
struct Clock {
  int64_t frame = 0;
  double now = 0;
  double physicsNow = 0;
  double sceneLoadedAt = 0;
  float scale = 1;
};

extern constinit Clock clock;

}  // namespace brinko::detail

#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/math.h"

/// The one source of chance: the same seed gives the same run. Main thread only.
namespace brinko::Random {

void Seed(uint64_t seed);

/// What is drawn while one lasts is drawn again after it: for a look ahead that must leave the run
/// as it would have been.
class Kept final {
 public:
  Kept();
  ~Kept();
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Excludes `top`; gives `bottom` when the range is empty.
int Range(int bottom, int top);
float Range(float bottom, float top);
/// In 0..1.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// Throws when the container is empty.
template <class Container>
decltype(auto) Pick(Container& container) {
  return At(container, Range(0, Count(container)));
}

template <class Container>
void Shuffle(Container& container) {
  for (int last = Count(container) - 1; last > 0; --last) {
    std::iter_swap(std::begin(container) + last, std::begin(container) + Range(0, last + 1));
  }
}

}  // namespace brinko::Random

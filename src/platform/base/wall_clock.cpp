/*
 * Gives the time from one replaceable source, asked anew at each call, or from the system's clock.
 */
#include "platform/base/wall_clock.h"

namespace brinko::WallClock {
namespace {

std::function<TimePoint()> replacement;

}  // namespace

TimePoint Now() {
  return replacement ? replacement() : std::chrono::system_clock::now();
}

void Replace(std::function<TimePoint()> source) {
  replacement = std::move(source);
}

}  // namespace brinko::WallClock

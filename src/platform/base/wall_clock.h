#pragma once

#include <chrono>
#include <functional>

/// The date and time of day. Durations within the app are measured with `Time` instead.
namespace brinko::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

/// Main thread only.
TimePoint Now();

/// An empty source brings the system's clock back.
void Replace(std::function<TimePoint()> source);

}  // namespace brinko::WallClock

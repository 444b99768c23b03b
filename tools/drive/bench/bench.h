#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace brinko::drive {

struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  /// An upper bound.
  double budget = 0;
};
using Figures = std::vector<Figure>;

/// The median time of a call, in milliseconds, after a few calls to warm up.
double MedianMilliseconds(int calls, const std::function<void()>& call);

/// Start, memory, opening an activity, and every activity played in a row.
Figures BenchApp();
Figures BenchObjects();
Figures BenchBoard();
Figures BenchLetters();
Figures BenchTracking();
Figures BenchTargets();
Figures BenchPainting();
Figures BenchDrawing();

/// Runs the benchmarks whose names hold `filter`, and tells whether all kept to their budgets.
bool RunBenchmarks(std::string_view filter, std::ostream& output);

}  // namespace brinko::drive

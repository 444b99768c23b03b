#pragma once

#include <optional>

namespace brinko {

/// The disk that holds the data folder, in megabytes.
struct DiskSpace {
  int available = 0;
  int total = 0;

  int Busy() const { return total - available; }

  static DiskSpace Query();
  /// Makes `Query` answer this, until it is called with none.
  static void Replace(std::optional<DiskSpace> space);
};

}  // namespace brinko

#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace brinko::drive {

struct TrackOptions {
  std::vector<std::filesystem::path> targets;
  std::vector<std::filesystem::path> frames;
  /// Treats each frame alone, and gives detection all the time that it needs.
  bool still = false;
};

/// Makes a database of the pictures, and prints what the tracker finds in each frame.
void Track(const TrackOptions& options, std::ostream& output);

}  // namespace brinko::drive
